// The draws that the board's generators have in common.
#pragma once

#include <numeric>
#include <vector>

#include "engine/random.h"

namespace quindle {

// From 0 to 10.
inline float Roll() { return engine::Random().Float(0, 10); }

// Takes one entry out of the pool, which must not be empty.
template <class T>
T TakeAny(std::vector<T>& pool) {
  const auto drawn = pool.begin() + engine::Random().Int(0, static_cast<int>(pool.size()));
  const T entry = *drawn;
  pool.erase(drawn);
  return entry;
}

// The columns from 0 on, to take from.
inline std::vector<int> ColumnPool(int columns) {
  std::vector<int> pool(static_cast<std::size_t>(columns));
  std::iota(pool.begin(), pool.end(), 0);
  return pool;
}

}  // namespace quindle
