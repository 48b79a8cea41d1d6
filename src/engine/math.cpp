/*
 * Vector, rectangle and colour helpers that keep no state; hues are fractions of a turn, angles
 * are degrees.
 */
#include "engine/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 DirectionAt(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

Rect Rect::Transformed(const Mat4& matrix) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so the first corner sets both ends. All four corners are needed, as a
  // rotation can make any of them the outermost.
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
    const Vec4 projected = matrix * Vec4(corner, 0, 1);
    const Vec2 point = Vec2(projected) / projected.w;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

// Each channel runs the same curve around six hue sectors, shifted by its offset. For hue 1/3 at
// full saturation and value, `k` is 1 for red, 5 for green and 3 for blue, giving 0, 1, 0.
Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + hue * 6, 6.f);
    return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float range = value - std::min({r, g, b});
  // Greys have no hue, and the range is a divisor below.
  if (range <= 0) return {0, 0, value};
  float sector = 4 + (r - g) / range;
  if (value == r) {
    // The 6 keeps pinkish reds positive, and `fmod` brings pure red back to 0.
    sector = 6 + (g - b) / range;
  } else if (value == g) {
    sector = 2 + (b - r) / range;
  }
  return {std::fmod(sector, 6.f) / 6, range / value, value};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // A stray character stops the parse before `end`. Eight digits just fill 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Hex(bits);
  // "#FF000080" splits into FF0000 and 128 / 255.
  return Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
}

}  // namespace engine
