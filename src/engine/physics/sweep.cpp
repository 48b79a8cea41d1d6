/*
 * Measures how far a point is from a rounded convex shape, and finds where a moving point first
 * meets it. Sweep starts from Separation, which settles the starts that are too far off, already
 * inside or not approaching. Otherwise it tests each edge's face, pushed out by the radius, and
 * the circle round each corner. A hit on a face ends the search, while hits on circles compete for
 * the shortest distance.
 */
#include "engine/physics/sweep.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A slower approach than this share of the speed is a slide along the surface, not a hit.
constexpr float kGraze = 1e-5f;

struct Edge {
  Vec2 start;
  Vec2 along;
  float length;

  // Points outwards when the corners run counter-clockwise: a bottom edge along (1, 0) gives (0,
  // -1).
  Vec2 Normal() const { return {along.y, -along.x}; }
};

Edge EdgeOf(std::span<const Vec2> corners, std::size_t index) {
  const Vec2 way = corners[(index + 1) % corners.size()] - corners[index];
  const float length = glm::length(way);
  // A single corner forms an edge with itself, so a length of zero must not reach the division.
  return {corners[index], length > 0 ? way / length : Vec2(1, 0), length};
}

}  // namespace

SweepHit Separation(const RoundedShape& shape, Vec2 point) {
  SweepHit face{std::numeric_limits<float>::lowest(), {0, 1}};
  SweepHit nearest{std::numeric_limits<float>::max(), {0, 1}};
  for (std::size_t i = 0; i < shape.corners.size(); ++i) {
    const Edge edge = EdgeOf(shape.corners, i);
    const Vec2 offset = point - edge.start;
    const float height = glm::dot(offset, edge.Normal());
    if (height > face.distance) face = {height, edge.Normal()};
    const Vec2 away =
        offset - edge.along * glm::clamp(glm::dot(offset, edge.along), 0.f, edge.length);
    const float distance = glm::length(away);
    if (distance < nearest.distance) {
      nearest = {distance, distance > 0 ? away / distance : edge.Normal()};
    }
  }
  // Inside a polygon every height is negative, and the largest belongs to the nearest face. One or
  // two corners enclose nothing, so there the nearest edge counts.
  const SweepHit& closest = shape.corners.size() > 2 && face.distance < 0 ? face : nearest;
  return {closest.distance - shape.radius, closest.normal};
}

std::optional<SweepHit> Sweep(const RoundedShape& shape, Vec2 start, Vec2 direction, float length) {
  const SweepHit gap = Separation(shape, start);
  // The shape is convex, so a point that is not approaching it now never will.
  if (gap.distance > length || glm::dot(direction, gap.normal) > -kGraze) return std::nullopt;
  if (gap.distance <= 0) return SweepHit{0, gap.normal};

  std::optional<SweepHit> first;
  const auto consider = [&](float distance, Vec2 normal) {
    if (distance <= length && (!first || distance < first->distance)) first = {distance, normal};
  };
  for (std::size_t i = 0; i < shape.corners.size(); ++i) {
    const Edge edge = EdgeOf(shape.corners, i);
    const Vec2 offset = start - edge.start;

    const float closing = -glm::dot(direction, edge.Normal());
    const float height = glm::dot(offset, edge.Normal()) - shape.radius;
    if (edge.length > 0 && closing > kGraze && height > -kGraze) {
      const float distance = std::max(height, 0.f) / closing;
      const float along = glm::dot(offset + direction * distance, edge.along);
      if (along >= 0 && along <= edge.length) {
        return distance <= length ? std::optional(SweepHit{distance, edge.Normal()}) : std::nullopt;
      }
    }

    const float ahead = -glm::dot(offset, direction);
    // The square of half the ray's chord through the corner's circle. With radius 1, `offset` (-3,
    // 0) and `direction` (1, 0) it is 1 - 9 + 9 = 1, so the hit is at 3 - 1 = 2.
    const float chord = shape.radius * shape.radius - glm::dot(offset, offset) + ahead * ahead;
    if (ahead > 0 && chord > 0) {
      const float distance = std::max(ahead - std::sqrt(chord), 0.f);
      consider(distance, Normalized(offset + direction * distance));
    }
  }
  return first;
}

}  // namespace engine
