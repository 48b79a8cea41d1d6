// What the two map screens have in common.
#pragma once

#include <algorithm>

#include "engine/render/particles.h"
#include "scene/rewards/pieces.h"

namespace quindle::theme {

// A dark pill with a picture over its left end. Answers its label.
Text& CountPill(Object& parent, std::string name, Sprite icon, const Placement& placement);
// Flakes that appear anywhere in `area` and drift down, for as long as the object is shown. `flake`
// is the size of the largest.
ParticleSystem& Snowfall(Object& object, Vec2 area, float flake, int count, float alpha);

// The menu entry carries a badge while one of the chests waits to be opened.
template <class Chest>
void BadgeForChests(const Component& entry, std::vector<Handle<Chest>> chests) {
  BadgeWhile(entry, "ChestBadge", [chests = std::move(chests)] {
    return std::ranges::any_of(chests, [](const auto& chest) { return chest->IsReady(); });
  });
}

}  // namespace quindle::theme
