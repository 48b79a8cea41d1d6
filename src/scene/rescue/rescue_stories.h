// The five illustrated scenes of the rescue mode.
#pragma once

#include <memory>

#include "play/rescue/rescue_scenes.h"

namespace quindle {

// A scene's picture, in canvas units. It fills the board from wall to wall, above the maps' iron
// roof.
inline constexpr Vec2 kRescuePicture{1020, 540};

// Pip, the red panda who is to be rescued, with his feet at that point.
Skeleton& AddPip(Object& parent, std::shared_ptr<const SkeletonData> pip, Vec2 feet,
                 std::string_view hat = {});

// All hidden, in level order. The picture of each is the Image on its own object.
std::vector<Handle<LevelRescueController>> BuildRescueStories(
    Object& parent, const std::shared_ptr<const SkeletonData>& pip);

}  // namespace quindle
