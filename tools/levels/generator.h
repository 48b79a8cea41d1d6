// The numbered levels: the lessons of the library, then generated ones. Only whole numbers and the
// engine's random stream go into them, so they are the same on every machine.
#pragma once

#include <string>
#include <vector>

#include "levels/library.h"

namespace quindle::levels {

// As many as the level map has slots.
inline constexpr int kLevelCount = 4000;

// Why the game could not play the level as it was meant, or nothing.
std::string BrokenRule(const Level& level);

// Throws a std::runtime_error when a lesson breaks a rule. A smaller count gives the same levels.
std::vector<Level> MakeLevels(const Library& library, int count);

// The bytes of the file that board/level_pack_format.h describes.
std::string Pack(const std::vector<Level>& levels);

}  // namespace quindle::levels
