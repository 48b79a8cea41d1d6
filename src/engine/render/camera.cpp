/*
 * Converts between world positions, clip space and screen pixels; ScreenRay builds its ray from
 * the size of the view and the object's matrix, with no need to invert ViewProjection.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

Mat4 Camera::ViewProjection() const {
  constexpr float kNear = 1, kFar = 200;
  const Vec2 half = Vec2(Screen::Aspect(), 1) * orthographicSize;
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNear, kFar)
                   : glm::perspectiveLH_NO(Radians(fieldOfView), Screen::Aspect(), kNear, kFar);
  return projection * glm::inverse(object().WorldMatrix());
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Mat4& world = object().WorldMatrix();
  const Vec2 offset = ScreenToClip(screenPoint) * Vec2(Screen::Aspect(), 1);
  if (orthographic) return {TransformPoint(world, Vec3(offset * orthographicSize, 0)), world[2]};
  // One unit ahead, half the view's height is the tangent of half the angle. The w of 0 keeps the
  // object's position out of the direction.
  const Vec4 way(offset * std::tan(Radians(fieldOfView) / 2), 1, 0);
  return {world[3], glm::normalize(Vec3(world * way))};
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Vec4 clip = ViewProjection() * Vec4(worldPoint, 1);
  return ClipToScreen(Vec2(clip) / clip.w);
}

Vec2 ScreenToClip(Vec2 screenPoint) {
  // Flips y, as pixels count downwards: on an 800 x 600 screen, (0, 0) becomes (-1, 1).
  return (screenPoint / Screen::Size() * 2.f - 1.f) * Vec2(1, -1);
}

Vec2 ClipToScreen(Vec2 clipPoint) { return (clipPoint * Vec2(1, -1) + 1.f) / 2.f * Screen::Size(); }

}  // namespace engine
