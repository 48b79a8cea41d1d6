// Sprites, lit meshes, trails and lightning.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A picture in the object's xy plane. A sliced sprite keeps its corners; no sprite is plain colour.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(Sprite picture, Vec2 drawnSize, Color tint = {})
      : sprite(picture), size(drawnSize) {
    color = tint;
  }

  Sprite sprite;
  // In local units.
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  // Local units per unit of a sliced sprite's borders.
  float borderScale = 0.01f;

  void Draw(Painter& painter) const override;
  Rect Bounds() const override { return {-size * pivot, size * (1.f - pivot)}; }
};

// A convex solid of flat faces, each with three or four corners, counter-clockwise from outside.
struct Mesh {
  struct Face {
    std::vector<Vec3> corners;
    Vec3 normal;
  };

  std::vector<Face> faces;

  // The walls of a counter-clockwise outline drawn out from z = `front` to z = `back`. Its front is
  // left open for a MeshRenderer's cap.
  static std::shared_ptr<const Mesh> Prism(const std::vector<Vec2>& outline, float front,
                                           float back);
};

// A mesh lit from the upper left, with an optional picture over its front that takes the same
// colour. The picture is sorted at its own depth, so what passes behind it is hidden.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<const Mesh> mesh;

  void SetCap(Sprite sprite, Vec2 size, float z);
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;
  float DepthOffset() const override;

 private:
  class Cap;

  Handle<Renderer> _cap;
};

// A fading band through the object's last positions, in world units. Disabling it clears it.
class Trail : public Renderer {
 public:
  Sprite sprite;
  float width = 0.2f;
  // How many frames it reaches back; at most 16.
  std::size_t frames = 5;

  void Clear() { _count = 0; }
  void Draw(Painter& painter) const override;
  float DepthOffset() const override { return 0.1f; }
  void OnLateUpdate() override;
  void OnHide() override { Clear(); }

 private:
  // Newest first.
  std::array<Vec3, 16> _points{};
  std::size_t _count = 0;
};

// A jagged, flickering line between two world points.
class LightningBolt : public Renderer {
 public:
  Sprite sprite;
  float width = 0.3f;

  void Strike(Vec3 from, Vec3 to);
  void Draw(Painter& painter) const override;
  void OnHide() override { _from = _to; }

 private:
  Vec3 _from{0};
  Vec3 _to{0};
  std::uint64_t _seed = 0;
};

}  // namespace engine
