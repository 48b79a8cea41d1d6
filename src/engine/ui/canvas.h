// Canvases and what is drawn on them.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A root whose rectangle covers the screen, with the origin in the middle. It has the reference
// size, grown on one axis when the screen has another aspect. Later canvases are drawn on top.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceCamera, ScreenSpaceOverlay };

  static constexpr Vec2 kReferenceSize{1242, 2208};

  static Object& Create(std::string name);
  static Vec2 Size();
  static Mat4 Projection();
  // Screen positions are pixels from the top left.
  static Vec2 FromScreen(Vec2 screenPoint);
  static Vec2 ToScreen(Vec2 canvasPoint);

  // Drawn behind the world, and never takes the pointer.
  bool isBackdrop = false;
  // Nothing in the world is ever in front of a canvas here, so both modes look alike.
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
};

// Fills its object's rectangle. A sliced sprite keeps its corners; no sprite is plain colour.
class Image : public Renderer {
 public:
  explicit Image(Sprite picture = {}, Color tint = {}) : sprite(picture) { color = tint; }

  Sprite sprite;
  // Fits the picture inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  float borderScale = 1;
  // Even when it is transparent.
  bool takesPointer = true;

  void SetNativeSize() const;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;
};

// Fades and disables an object together with its descendants.
class Group : public Component {
 public:
  float alpha = 1;
  // When off, the pointer is still taken but no control reacts.
  bool interactable = true;
  // When off, the pointer goes through to what is behind.
  bool takesPointer = true;

  void Decorate(DrawState& state) const override { state.tint.a *= alpha; }
};

// Confines the drawing and the pointer of an object and its descendants to its rectangle.
class Clip : public Component {
 public:
  void Decorate(DrawState& state) const override;
};

}  // namespace engine
