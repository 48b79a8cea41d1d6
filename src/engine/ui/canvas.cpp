/*
 * Converts between screen pixels and canvas units, and shapes what images and clips draw.
 * Canvas::Size is the shared scale: the projection and both point conversions derive from it on
 * each call, so they follow a change of screen size, while Create sizes a root once.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/world.h"

namespace engine {

Object& Canvas::Create(std::string name) {
  Object& root = Object::Create(std::move(name));
  root.SetSize(Size());
  root.Add<Canvas>();
  return root;
}

Vec2 Canvas::Size() {
  // Taking the larger ratio keeps both axes at or above the reference size. A 621 by 2208 screen
  // gives ratios 2 and 1, so the canvas measures 1242 by 4416.
  const Vec2 unitsPerPixel = kReferenceSize / Screen::Size();
  return Screen::Size() * std::max(unitsPerPixel.x, unitsPerPixel.y);
}

Mat4 Canvas::Projection() {
  const Vec2 scale = 2.f / Size();
  return {{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) { return ScreenToClip(screenPoint) * Size() / 2.f; }

Vec2 Canvas::ToScreen(Vec2 canvasPoint) { return ClipToScreen(canvasPoint * 2.f / Size()); }

void Image::SetNativeSize() const {
  if (sprite) object().SetSize(sprite.Size());
}

Rect Image::Bounds() const {
  const Rect rect = object().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 room = rect.Size() / sprite.Size();
  return Rect::Around(rect.Centre(), sprite.Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) const {
  if (sprite && sprite.Data().slice != Vec4(0)) {
    painter.SlicedPicture(sprite, Bounds(), borderScale, color);
  } else {
    painter.Picture(sprite, Bounds(), color);
  }
}

void Clip::Decorate(DrawState& state) const {
  state.clip = state.clip.Intersection(object().WorldRect().Transformed(state.adjustment));
  // Rectangles that don't overlap can intersect with max below min; this collapses them to an
  // empty clip.
  state.clip.max = glm::max(state.clip.min, state.clip.max);
}

}  // namespace engine
