/*
 * Collects polygons, cuts away what opaque rectangles added later hide, and turns the rest into
 * indexed triangles grouped into draw calls. Add works out the visible bounds and records the
 * covers. Build then takes the polygons in the order they came: AppendUncovered splits each
 * visible area around the covers, and AppendPart clips the polygon to each piece and picks its
 * shader. Neighbouring pieces with one shader form a stretch, which EndStretch makes into a call.
 * Build empties the polygons and covers, but its output stays until the next Build.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Shares of the screen. Below them, the tests and the extra triangles cost more than the pixels.
constexpr float kSmallestCover = 0.01f;
constexpr float kSmallestCut = 0.002f;
// A cheaper shader is worth a call of its own for this much of the screen.
constexpr float kSmallestCall = 0.08f;
constexpr std::size_t kMostCalls = 24;
constexpr float kFar = std::numeric_limits<float>::max();

// Clip space is 2 wide and 2 high, so the whole screen has an area of 4.
float ShareOfScreen(const Rect& rect) { return rect.Size().x * rect.Size().y / 4; }

// The third component is the divisor of the perspective division, not a depth.
Vec2 OnScreen(const GpuVertex& vertex) { return Vec2(vertex.position) / vertex.position.z; }

Rect BoundsOf(std::span<const GpuVertex> corners) {
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (const GpuVertex& corner : corners) {
    // What reaches behind the camera may show anywhere.
    if (corner.position.z <= 0) return {Vec2(-kFar), Vec2(kFar)};
    bounds = {glm::min(bounds.min, OnScreen(corner)), glm::max(bounds.max, OnScreen(corner))};
  }
  return bounds;
}

// Exact comparison works because the bounds come from the same OnScreen values. A turned quad or a
// triangle lacks at least one of the four corners.
bool IsUprightRectangle(std::span<const GpuVertex> corners, const Rect& bounds) {
  const auto hasCorner = [&](Vec2 point) {
    return std::ranges::find(corners, point, OnScreen) != corners.end();
  };
  return hasCorner(bounds.min) && hasCorner(bounds.max) &&
         hasCorner({bounds.min.x, bounds.max.y}) && hasCorner({bounds.max.x, bounds.min.y});
}

// Blends before the perspective division, so that the new corner stays on the edge and its uv
// fits. Whatever is not blended here is taken from `a`.
GpuVertex Between(const GpuVertex& a, const GpuVertex& b, float t) {
  GpuVertex vertex = a;
  vertex.position += (b.position - a.position) * t;
  vertex.uv += (b.uv - a.uv) * t;
  for (std::size_t i = 0; i < 4; ++i) {
    vertex.color[i] = static_cast<std::uint8_t>(std::lround(Lerp(a.color[i], b.color[i], t)));
  }
  return vertex;
}

struct CutPolygon {
  // A quad gains at most one corner from each of the four edges that cut it. The rest is for
  // slivers that rounding has made concave.
  std::array<GpuVertex, 12> corners;
  std::size_t count = 0;

  // Keeps the part where `sign` * (coordinate - `limit`) is not negative.
  void Cut(int axis, float limit, float sign) {
    // Compares before the division, so a corner with a z of zero does no harm.
    const auto inside = [&](const GpuVertex& vertex) {
      return sign * (vertex.position[axis] - limit * vertex.position.z);
    };
    const CutPolygon whole = *this;
    count = 0;
    // One pass can write two corners, so it needs room for both. When the array is full, the
    // remaining corners are dropped.
    for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
      const GpuVertex& a = whole.corners[i];
      const GpuVertex& b = whole.corners[(i + 1) % whole.count];
      const float da = inside(a), db = inside(b);
      if (da >= 0) corners[count++] = a;
      // No crossing if both ends are on one side; an end exactly on the line was kept as a corner
      // already. Otherwise, with da = 1 and db = -3, the crossing is 1 / (1 + 3) = 0.25 of the way
      // from `a`.
      if (da * db >= 0) continue;
      GpuVertex& crossing = corners[count++] = Between(a, b, da / (da - db));
      // Exactly on the line, so that the pieces on its two sides leave no crack.
      crossing.position[axis] = limit * crossing.position.z;
    }
  }
};

}  // namespace

void Batch::Add(std::span<const GpuVertex> corners, const Rect& clip, Ink ink) {
  const Rect bounds = BoundsOf(corners);
  const Rect shown = bounds.Intersection(clip).Intersection(kScreen);
  if (shown.IsEmpty() || ink == Ink::Clear) return;
  const bool isOpaque =
      ink != Ink::Mixed &&
      std::ranges::all_of(corners, [](const GpuVertex& corner) { return corner.color[3] == 255; });
  // Only an upright rectangle fills its bounds, so only then does it hide everything within
  // `shown`.
  if (isOpaque && ShareOfScreen(shown) >= kSmallestCover && IsUprightRectangle(corners, bounds)) {
    _covers.push_back(shown);
  }
  // The number of covers is read after the polygon's own was added, so that it does not hide
  // itself.
  _polygons.push_back({{}, corners.size(), ink, bounds, shown, _covers.size()});
  std::ranges::copy(corners, _polygons.back().corners.begin());
}

void Batch::Build() {
  _vertices.clear();
  _indices.clear();
  _calls.clear();
  _stretch = {};
  for (const Polygon& polygon : _polygons) {
    AppendUncovered(polygon, polygon.shown, polygon.firstCover);
  }
  // A stretch is otherwise closed only by a change of shader, which the last one never gets.
  EndStretch();
  _polygons.clear();
  _covers.clear();
}

void Batch::EndStretch() {
  DrawCall call = std::exchange(_stretch, {.firstIndex = _indices.size()});
  const float share = std::exchange(_stretchShare, 0.f);
  call.indexCount = _indices.size() - call.firstIndex;
  // Effect takes over small stretches, and all of them once 23 calls exist. The 24th is then
  // Effect at the latest, and later ones merge into it, so the limit holds.
  if (share < kSmallestCall || _calls.size() + 2 > kMostCalls) call.shader = Shader::Effect;
  if (call.indexCount == 0) return;
  // The index ranges follow each other without gaps, so adding the counts is enough to join two
  // calls.
  if (!_calls.empty() && _calls.back().shader == call.shader) {
    _calls.back().indexCount += call.indexCount;
  } else {
    _calls.push_back(call);
  }
}

void Batch::AppendUncovered(const Polygon& polygon, const Rect& area, std::size_t firstCover) {
  for (std::size_t i = firstCover; i < _covers.size(); ++i) {
    const Rect hidden = area.Intersection(_covers[i]);
    // Tested before the size of the cut, so that even a tiny area is dropped when it is wholly
    // hidden.
    if (hidden == area) return;
    if (hidden.IsEmpty() || ShareOfScreen(hidden) < kSmallestCut) continue;
    const Rect below{area.min, {area.max.x, hidden.min.y}};
    const Rect above{{area.min.x, hidden.max.y}, area.max};
    const Rect left{{area.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}};
    const Rect right{{hidden.max.x, hidden.min.y}, {area.max.x, hidden.max.y}};
    // The four pieces do not overlap, so nothing is drawn twice. Each goes on with the next cover,
    // as the earlier ones missed the area or hid too little of it.
    for (const Rect& rest : {below, above, left, right}) {
      if (!rest.IsEmpty()) AppendUncovered(polygon, rest, i + 1);
    }
    return;
  }
  AppendPart(polygon, area);
}

void Batch::AppendPart(const Polygon& polygon, const Rect& area) {
  // Judged by the whole polygon rather than by `area`, so that all its pieces get the same shader.
  const bool isFlat = polygon.ink == Ink::White && ShareOfScreen(polygon.shown) >= kSmallestCall;
  const Shader shader = polygon.corners[0].effect != Vec3(0) ? Shader::Effect
                        : isFlat                             ? Shader::Flat
                                                             : Shader::Plain;
  if (shader != _stretch.shader) EndStretch();
  _stretch.shader = shader;
  _stretchShare += ShareOfScreen(area);

  if (area == polygon.bounds) return Append({polygon.corners.data(), polygon.count});
  CutPolygon part{.count = polygon.count};
  std::ranges::copy(polygon.corners, part.corners.begin());
  // Only the sides where the area is smaller than the bounds need a cut. For a polygon that
  // reaches behind the camera, with its boundless bounds, that is all four.
  for (int axis = 0; axis < 2; ++axis) {
    if (area.min[axis] > polygon.bounds.min[axis]) part.Cut(axis, area.min[axis], 1);
    if (area.max[axis] < polygon.bounds.max[axis]) part.Cut(axis, area.max[axis], -1);
  }
  Append({part.corners.data(), part.count});
}

void Batch::Append(std::span<const GpuVertex> corners) {
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3. Fewer than three give no
  // triangle.
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    for (const std::uint32_t corner : {0u, i - 1, i}) _indices.push_back(first + corner);
  }
}

}  // namespace engine
