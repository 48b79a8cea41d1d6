// What the reward screens have in common.
#pragma once

#include <functional>

#include "scene/theme/theme.h"

namespace quindle::theme {

// A white tick on a green disc.
Object& DoneMark(Object& parent, std::string name, const Placement& placement);
// A badge that starts hidden.
Object& HiddenBadge(const Component& entry, std::string name);
// A badge that shows while `isDue` answers true.
void BadgeWhile(const Component& entry, std::string name, std::function<bool()> isDue);
// Makes the object swell and shrink a little, for as long as it is shown.
void Breathe(Object& object, float amount);

}  // namespace quindle::theme
