/*
 * Turns pictures, polygons, lines and letters into clip-space vertices and collects them in one
 * batch. Paint first sets up the clip, tint, greying and matrices for a renderer, whose Draw then
 * calls back into the shape methods, and these read that shared state. Each shape finds its region
 * of the atlas, packs its colours and adds its vertices with the current clip. Nothing reaches the
 * device until Flush, which the scene's drawing pass calls at the end and the atlas can call
 * through its callback.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

// The callback holds this painter's address, so a painter has to stay where it was built. The
// device comes before the atlas because the atlas is constructed from it.
Painter::Painter(int atlasSize)
    : _device(atlasSize), _atlas(_device, atlasSize, [this] { Flush(); }) {}

void Painter::BeginFrame(const Viewport& viewport, Color background) {
  _device.BeginFrame(viewport, background);
  _halfViewport = Vec2(viewport.width, viewport.height) / 2.f;
  _drawCalls = 0;
}

void Painter::Paint(const Renderer& renderer, const DrawState& state) {
  if (state.tint.a <= 0) return;
  // A clip still at its default means no clipping, and the whole screen is used. Any other clip
  // goes through the view alone, so the state's adjustment moves the drawing but not its clip.
  const bool isClipped = state.clip != DrawState().clip;
  _clip = isClipped ? state.clip.Transformed(_view).Intersection(Batch::kScreen) : Batch::kScreen;
  _tint = state.tint;
  _isGreyed = state.isGreyed;
  _adjustedView = state.isAdjusted ? _view * state.adjustment : _view;
  SetModel(renderer.object().WorldMatrix());
  renderer.Draw(*this);
}

void Painter::Flush() {
  _batch.Build();
  if (_batch.Indices().empty()) return;
  _device.Draw(_batch.Vertices(), _batch.Indices(), _batch.Calls());
  // Adds up over the frame, since there can be more than one flush between two calls of
  // BeginFrame.
  _drawCalls += static_cast<int>(_batch.Calls().size());
}

void Painter::SetModel(const Mat4& model) { _modelView = _adjustedView * model; }

// Measures how many pixels one model unit covers along x and y at the model's origin, and takes
// the larger. An axis that projects to 0.01 with half a viewport of 960 pixels and w at 1 gives
// 9.6. The lower limit on w avoids dividing by zero, or by a negative w behind the camera.
float Painter::PixelsPerUnit() const {
  const auto along = [&](int axis) { return glm::length(Vec2(_modelView[axis]) * _halfViewport); };
  return std::max(along(0), along(1)) / std::max(_modelView[3].w, 1e-3f);
}

Vec3 Painter::Project(Vec3 point) const {
  const Vec4 clip = _modelView * Vec4(point, 1);
  return {clip.x, clip.y, clip.w};
}

bool Painter::IsFacing(Vec3 a, Vec3 b, Vec3 c) const {
  // The sign of this determinant is the winding on screen, found without dividing by w. The points
  // (0, 0), (1, 0) and (0, 1) with w at 1 give 1, which faces the viewer; a polygon seen edge-on
  // gives 0 and does not.
  return glm::dot(Project(a), glm::cross(Project(b), Project(c))) > 1e-9f;
}

bool Painter::IsOutOfSight(const Rect& rect) const {
  return rect.Transformed(_modelView).Intersection(_clip).IsEmpty();
}

// Alpha is clamped before the multiplication and the products after it, so a channel above 1 can
// still add light: red 2 at alpha 0.25 packs to 128 beside an alpha of 64.
Rgba8 Painter::Pack(Color color) const {
  color = color * _tint;
  const float alpha = Clamp01(color.a);
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
  };
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

Atlas::Entry Painter::EntryOf(Sprite sprite, float unitsPerSpriteUnit) {
  return sprite ? _atlas.EntryOf(sprite.Data(), PixelsPerUnit() * unitsPerSpriteUnit)
                : Atlas::Entry{_atlas.White(), Ink::White};
}

Vec3 Painter::EffectOf(Sprite sprite) const {
  // The 0 in x is what tells the effect shader that this is a picture and not text.
  return {0, sprite && sprite.Data().isShaded, _isGreyed};
}

void Painter::Picture(Sprite sprite, const Rect& rect, Color color, float z) {
  if (color.a <= 0 || IsOutOfSight(rect)) return;
  // The more stretched axis decides the resolution asked of the atlas: a 100 by 100 sprite on a
  // 200 by 50 rectangle counts as scaled by 2. The absolute value keeps the scale positive for a
  // mirrored rectangle.
  const Vec2 stretch = sprite ? glm::abs(rect.Size()) / sprite.Size() : Vec2(1);
  const auto [region, middle] = EntryOf(sprite, std::max(stretch.x, stretch.y));
  const bool hasBorders = sprite && sprite.Data().slice != Vec4(0);
  // The entry's ink describes only the middle of a sprite with borders, so the whole picture has
  // to count as mixed.
  Quad(rect, z, region, {{}, {}, Pack(color), {}, EffectOf(sprite)},
       hasBorders ? Ink::Mixed : middle);
}

void Painter::SlicedPicture(Sprite sprite, const Rect& rect, float borderScale, Color color) {
  if (color.a <= 0 || IsOutOfSight(rect)) return;
  const Vec4 slice = sprite.Data().slice;
  // The slice holds left, top, right and bottom in that order, so the low corner takes x and w and
  // the high corner z and y.
  const Vec2 low(slice.x, slice.w), high(slice.z, slice.y);
  const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
  // Borders of 20 and 20 in a width of 30 leave room for 0.75, so each shrinks to 15 and the
  // middle column closes up. One scale serves both axes, which keeps the corners in proportion.
  const float scale = std::min({borderScale, room.x, room.y});
  const auto [region, middle] = EntryOf(sprite, scale);
  const GpuVertex look{{}, {}, Pack(color), {}, EffectOf(sprite)};

  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {region.min, region.PointAt(low / sprite.Size()),
                      region.PointAt(1.f - high / sprite.Size()), region.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (cell.IsEmpty()) continue;
      Quad(cell, 0, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, look,
           x == 1 && y == 1 ? middle : Ink::Mixed);
    }
  }
}

void Painter::Polygon(Sprite sprite, std::span<const Corner> corners) {
  // The first and last corners are the ends of the picture's left edge when there are four, so
  // their distance gives the drawn height. There must be at least one corner, and those past the
  // fourth are ignored.
  const float height = glm::distance(corners.front().position, corners.back().position);
  const Rect region = EntryOf(sprite, sprite ? height / sprite.Size().y : 1).region;
  std::array<GpuVertex, 4> vertices{};
  const std::size_t count = std::min(corners.size(), vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    vertices[i] = {Project(corners[i].position),
                   region.PointAt(corners[i].uv),
                   Pack(corners[i].color),
                   {},
                   EffectOf(sprite)};
  }
  _batch.Add({vertices.data(), count}, _clip, Ink::Mixed);
}

void Painter::Line(Sprite sprite, Vec3 from, Vec3 to, Vec2 widths, Color fromColor, Color toColor) {
  const Vec2 along = Normalized(to - from);
  // Half a unit across the line, so a width is the full breadth of the band: a line along x with
  // width 2 reaches from y = -1 to y = 1.
  const Vec3 side(-along.y / 2, along.x / 2, 0);
  const Corner corners[] = {{from - side * widths.x, {0, 0}, fromColor},
                            {to - side * widths.y, {1, 0}, toColor},
                            {to + side * widths.y, {1, 1}, toColor},
                            {from + side * widths.x, {0, 1}, fromColor}};
  Polygon(sprite, corners);
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, float size, const GlyphPaint& paint) {
  if (glyph.field.empty()) return;
  // Only as much of the field's margin is drawn as the stroke reaches into.
  const float pixelsPerEm = std::max(PixelsPerUnit() * size, 1.f);
  // The 1.5 pixels leave room for the soft edge. At 50 pixels per em, with an outline of 0.05 and
  // no weight, 0.1875 - 0.05 - 0.03 trims 0.1075 em from each side.
  const float unused =
      std::max(Font::kSpread - paint.weight - paint.outlineWidth - 1.5f / pixelsPerEm, 0.f);
  const Rect inked{glyph.bounds.min + unused, glyph.bounds.max - unused};
  const Rect rect{pen + inked.min * size, pen + inked.max * size};
  if (IsOutOfSight(rect)) return;

  // Text is greyed here because the effect slot that greys a picture holds the outline's edge for
  // a letter. The tint is multiplied in afterwards, by Pack.
  const auto look = [&](Color color) {
    const float grey = color.r * 0.3f + color.g * 0.55f + color.b * 0.15f;
    return Pack(_isGreyed ? Color::Grey(grey).WithAlpha(color.a) : color);
  };
  // The outline of the glyph lies at 0.5 in the field, and growing the shape lowers the threshold:
  // 0.0375 em gives 0.4.
  const auto edge = [](float grownBy) { return 0.5f - grownBy / (2 * Font::kSpread); };
  const Rect region = _atlas.RegionOf(glyph);
  // The region is cut by the same fraction as the rectangle, or the letter would be stretched.
  const Vec2 trim = unused / glyph.bounds.Size();
  Quad(rect, 0, {region.PointAt(trim), region.PointAt(1.f - trim)},
       {{},
        {},
        look(paint.fill),
        look(paint.outline),
        {pixelsPerEm * 2 * Font::kSpread, edge(paint.weight),
         edge(paint.weight + paint.outlineWidth)}});
}

void Painter::Quad(const Rect& rect, float z, const Rect& region, const GpuVertex& look, Ink ink) {
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::array<GpuVertex, 4> vertices{look, look, look, look};
  for (std::size_t i = 0; i < 4; ++i) {
    // Picked, not interpolated, so that the cells of a sliced picture share their edges exactly.
    const auto pick = [&](const Rect& from) {
      return glm::mix(from.min, from.max, glm::bvec2(kCorners[i]));
    };
    vertices[i].position = Project(Vec3(pick(rect), z));
    vertices[i].uv = pick(region);
  }
  _batch.Add(vertices, _clip, ink);
}

}  // namespace engine
