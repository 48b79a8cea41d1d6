#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Looks along its object's +z. The world is drawn through the main camera: the last one shown.
class Camera : public Component {
 public:
  static Handle<Camera> Main() { return s_main; }

  bool orthographic = true;
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  Color background = Color::Grey(0);

  Mat4 ViewProjection() const;
  // Screen positions are pixels from the top left.
  Ray ScreenRay(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;

  void OnShow() override { s_main = this; }

 private:
  static inline Handle<Camera> s_main;
};

// Between screen pixels and the square from (-1, -1) to (1, 1) that drawing works in.
Vec2 ScreenToClip(Vec2 screenPoint);
Vec2 ClipToScreen(Vec2 clipPoint);

}  // namespace engine
