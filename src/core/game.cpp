/*
 * Adds in 64 bits, where two ints cannot overflow, then clamps: 2147483647 + 1 stays 2147483647.
 */
#include "core/game.h"

#include <algorithm>
#include <limits>

namespace quindle {

int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace quindle
