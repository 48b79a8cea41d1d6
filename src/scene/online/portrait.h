// An avatar in its frame, wherever a player is pictured.
#pragma once

#include "scene/theme/theme.h"

namespace quindle {

struct Portrait {
  Object& root;
  Image& avatar;
  Image& frame;
};

// Both pictures keep their own sizes and are scaled together, until a frame fills the placement.
Portrait AddPortrait(Object& parent, const Placement& placement);
// One that follows the player's profile.
void AddOwnPortrait(Object& parent, const Placement& placement);
void AddOwnName(Object& parent, const Placement& placement, const TextStyle& style);

}  // namespace quindle
