// How hard each generated level is. docs/levels.md has the bot's results for these figures.
#pragma once

#include "levels/grid.h"

namespace quindle::levels {

struct Difficulty {
  // Level numbers count from 1.
  static Difficulty Of(RandomStream& random, int levelNumber);

  int balls = 0;
  // The rows that the layout should have.
  int height = 0;
  // The number of a middling brick, in hundredths of the ball count.
  int load = 0;
};

// Numbers the bricks of a framed level.
void AssignNumbers(Level& level, int load);

}  // namespace quindle::levels
