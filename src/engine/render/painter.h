// Turns what renderers draw into one batch of triangles.
#pragma once

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace engine {

// Distances are in ems.
struct GlyphPaint {
  Color fill;
  Color outline;
  float weight = 0;
  float outlineWidth = 0;
};

class Painter {
 public:
  struct Corner {
    Vec3 position;
    // A fraction of the picture, from its bottom left.
    Vec2 uv;
    Color color;
  };

  explicit Painter(int atlasSize);

  // --- For renderers. Positions are in the model's units. An empty sprite is plain colour. ---

  void Picture(Sprite sprite, const Rect& rect, Color color, float z = 0);
  // Corners keep their size times `borderScale` while the rest stretches. They shrink to fit.
  void SlicedPicture(Sprite sprite, const Rect& rect, float borderScale, Color color);
  // A convex polygon of three or four corners, the first two being the picture's bottom edge.
  void Polygon(Sprite sprite, std::span<const Corner> corners);
  // A band from one point to another, the picture's x running along it.
  void Line(Sprite sprite, Vec3 from, Vec3 to, Vec2 widths, Color fromColor, Color toColor);
  void Letter(const Glyph& glyph, Vec2 pen, float size, const GlyphPaint& paint);
  // For renderers that work in world units.
  void SetModel(const Mat4& model);
  // Whether a polygon with these first three corners, counter-clockwise, is seen from its front.
  bool IsFacing(Vec3 a, Vec3 b, Vec3 c) const;

  // --- For the scene's drawing pass. ---

  void BeginFrame(const Viewport& viewport, Color background);
  void SetView(const Mat4& viewProjection) { _view = viewProjection; }
  void Paint(const Renderer& renderer, const DrawState& state);
  void Flush();
  int DrawCalls() const { return _drawCalls; }

 private:
  float PixelsPerUnit() const;
  Rgba8 Pack(Color color) const;
  Atlas::Entry EntryOf(Sprite sprite, float unitsPerSpriteUnit);
  Vec3 EffectOf(Sprite sprite) const;
  Vec3 Project(Vec3 point) const;
  bool IsOutOfSight(const Rect& rect) const;
  void Quad(const Rect& rect, float z, const Rect& region, const GpuVertex& look,
            Ink ink = Ink::Mixed);

  GlDevice _device;
  Atlas _atlas;
  Batch _batch;
  int _drawCalls = 0;
  Vec2 _halfViewport{1};
  Mat4 _view{1};
  Mat4 _modelView{1};
  Mat4 _adjustedView{1};
  // In clip space.
  Rect _clip;
  Color _tint;
  bool _isGreyed = false;
};

}  // namespace engine
