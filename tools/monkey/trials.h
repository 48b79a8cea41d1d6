// What quindle-monkey can put the game through. Each prints what it measured, and answers whether
// the game passed.
#pragma once

#include <cstdint>

namespace quindle {

struct Plan {
  // Of the first round; each further round takes the next.
  std::uint64_t seed = 1;
  int rounds = 1;
  // In each round.
  long inputs = 2000;
  int levels = 200;
  int reloads = 20;
  bool listsUnused = false;
};

// Random input, on sound data.
bool PlayAtRandom(const Plan& plan);
// The same on damaged saves, maps, remote values and server answers.
bool PlayDamaged(const Plan& plan);
// Each round ends in SIGKILL, after which the saved game is examined.
bool KillAtRandom(const Plan& plan);
// Levels in a row and scene reloads, which must leave no object and no memory behind.
bool Soak(const Plan& plan);

}  // namespace quindle
