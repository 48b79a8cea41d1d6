// The base of everything that is drawn.
//
// Under a canvas, things are drawn in tree order. In the world there is no depth buffer: everything
// stands on or near the plane z = 0 and is drawn by `order`, then from far z to near z.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Painter;

// What an object hands down to its descendants while the scene is drawn.
struct DrawState {
  // Applied after the world matrix.
  Mat4 adjustment{1};
  bool isAdjusted = false;
  Color tint;
  bool isGreyed = false;
  // In canvas units.
  Rect clip{Vec2(-1e6f), Vec2(1e6f)};

  void Shift(Vec2 offset);
  void ScaleAbout(Vec2 worldPoint, float scale);
};

class Renderer : public Component {
 public:
  Color color;
  int order = 0;

  // The painter's model matrix is the object's.
  virtual void Draw(Painter& painter) const = 0;
  // In local units; empty when it has no fixed extent.
  virtual Rect Bounds() const { return {}; }
  // Added to the object's z for sorting.
  virtual float DepthOffset() const { return 0; }

  const Renderer* AsRenderer() const final { return this; }
};

}  // namespace engine
