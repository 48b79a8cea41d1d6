// Puts the special bricks into a layout, where they make a good shot.
#pragma once

#include <span>

#include "levels/grid.h"

namespace quindle::levels {

// The kinds that a level can be about. The commoner ones are listed more than once.
std::span<const Kind> Themes();

// Gates and immovable bricks get a row of their own under the layout, so add those last.
void AddTheme(RandomStream& random, Grid& grid, Kind theme);
constexpr bool NeedsOwnRow(Kind theme) {
  return theme == kOpenGate || theme == kAnchored || theme == kIron;
}

// A few extra balls, on the spots of the layout if it has any.
void AddPickups(RandomStream& random, Grid& grid);

// A blank row would end a level when its turn came to enter, so each gets a pair of extra balls.
void FillLateBlankRows(RandomStream& random, Grid& grid);

}  // namespace quindle::levels
