// Vectors, rectangles and colours. The world is left-handed: x right, y up, z into the screen.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// The unit vector of `v`, or zero when it is shorter than 0.00001.
Vec2 Normalized(Vec2 v);
// The unit vector `degrees` counter-clockwise from the x axis.
Vec2 DirectionAt(float degrees);
// The angle of `v` from the x axis, -180 to 180 degrees.
float AngleOf(Vec2 v);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  // (0, 0) is `min` and (1, 1) is `max`.
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  // The axis-aligned bounds of this rectangle after `matrix`, perspective division included.
  Rect Transformed(const Mat4& matrix) const;

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  static constexpr Color Hex(std::uint32_t rgb) {
    return Bytes(static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255),
                 static_cast<int>(rgb & 255));
  }
  static constexpr Color Grey(float level) { return {level, level, level, 1}; }
  static constexpr Color White() { return {}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  // Hue, saturation and value, each 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);
  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  Vec3 ToHsv() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace engine
