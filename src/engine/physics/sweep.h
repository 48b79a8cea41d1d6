// Exact tests of a moving circle against one convex shape.
#pragma once

#include <optional>
#include <span>

#include "engine/math.h"

namespace engine {

// A counter-clockwise convex polygon grown by `radius`. One corner makes a circle.
struct RoundedShape {
  std::span<const Vec2> corners;
  float radius = 0;
};

struct SweepHit {
  float distance = 0;
  Vec2 normal{0};
};

// How far `point` is outside the shape (negative inside), and the way out.
SweepHit Separation(const RoundedShape& shape, Vec2 point);

// Where a point moving along the unit vector `direction` first closes on the shape within `length`.
// A point that starts inside hits at once if it is moving deeper, and not at all otherwise.
std::optional<SweepHit> Sweep(const RoundedShape& shape, Vec2 start, Vec2 direction, float length);

}  // namespace engine
