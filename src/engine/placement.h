// Where an anchored rectangle sits in its parent's. Units are the canvas's; y points up.
#pragma once

#include "engine/math.h"

namespace engine {

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Placement {
  // Fractions of the parent's rectangle. When they differ, this one stretches with the parent.
  Vec2 anchorMin = Anchor::Centre;
  Vec2 anchorMax = Anchor::Centre;
  // The fraction of this rectangle that it is positioned by, and turned and scaled about.
  Vec2 pivot = Anchor::Centre;
  // From the anchors to the pivot.
  Vec2 position{0, 0};
  // Added to the distance between the anchors.
  Vec2 sizeDelta{0, 0};

  // The same rectangle with another pivot; a bar that grows from its left edge takes Anchor::Left.
  Placement Pivoted(Vec2 newPivot) const {
    return {anchorMin, anchorMax, newPivot, position + sizeDelta * (newPivot - pivot), sizeDelta};
  }
  bool operator==(const Placement&) const = default;
};

// A width x height rectangle whose centre is (x, y) away from the anchor.
inline Placement At(Vec2 anchor, float x, float y, float width, float height) {
  return {anchor, anchor, Anchor::Centre, {x, y}, {width, height}};
}
inline Placement At(float x, float y, float width, float height) {
  return At(Anchor::Centre, x, y, width, height);
}

// The parent's rectangle, less these margins.
inline Placement Fill(float left, float top, float right, float bottom) {
  return {{0, 0},
          {1, 1},
          Anchor::Centre,
          {(left - right) / 2, (bottom - top) / 2},
          {-left - right, -top - bottom}};
}
inline Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// The parent's full width, `gap` away from its top or bottom edge.
inline Placement TopBand(float height, float gap = 0) {
  return {{0, 1}, {1, 1}, Anchor::Top, {0, -gap}, {0, height}};
}
inline Placement BottomBand(float height, float gap = 0) {
  return {{0, 0}, {1, 0}, Anchor::Bottom, {0, gap}, {0, height}};
}

}  // namespace engine
