// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// SplitMix64, with its own mapping to ranges.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  // `from` <= x < `to`; `from` when the range is empty.
  int Int(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
  }
  // `from` <= x <= `to`.
  float Float(float from, float to) {
    constexpr float kLargest = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(Next() >> 40) / kLargest);
  }
  std::size_t Index(std::size_t count) {
    return static_cast<std::size_t>(Int(0, static_cast<int>(count)));
  }

 private:
  std::uint64_t _state;
};

// The stream that decides the game.
RandomStream& Random();
// The stream for looks alone, so that drawing an effect never changes a game.
RandomStream& CosmeticRandom();

}  // namespace engine
