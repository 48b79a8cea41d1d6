/*
 * Computes sizes that keep a shape's aspect while one side gets a given length. The size functions
 * choose a shape, from a sprite or a rectangle, and a leading axis, and leave the arithmetic to
 * Scaled. The Set functions also apply the result to the image's object.
 */
#include "core/ui_helper.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace quindle::UIHelper {
namespace {

constexpr int kWidth = 0, kHeight = 1;

// A 200 x 100 shape led by a height of 50 becomes 100 x 50. A leading side of zero or less gives
// (0, 0) instead of a division by zero.
Vec2 Scaled(Vec2 shape, int axis, float length, bool followSizeCam) {
  if (shape[axis] <= 0) return Vec2(0);
  return shape * (length / shape[axis]) * (followSizeCam ? Percent(axis == kHeight) : 1);
}

Vec2 ShapeOf(const Image& img, bool followCurrentSize) {
  return img.sprite && followCurrentSize ? img.object().Size() : img.sprite.Size();
}

}  // namespace

float Percent(bool isFollowHeight) {
  return (Screen::Size() / baseScreen)[isFollowHeight ? kHeight : kWidth];
}

Vec2 GetNewSizeFollowHeight(const Image& img, float maxHeight, bool followCurrentSize,
                            bool followSizeCam) {
  return Scaled(ShapeOf(img, followCurrentSize), kHeight, maxHeight, followSizeCam);
}

Vec2 GetNewSizeFollowWidth(const Image& img, float maxWidth, bool followCurrentSize,
                           bool followSizeCam) {
  return Scaled(ShapeOf(img, followCurrentSize), kWidth, maxWidth, followSizeCam);
}

void SetSizeFollowHeight(const Image& img, float maxHeight, bool followCurrentSize,
                         bool followSizeCam) {
  // Without this test an image that has no sprite would be resized to (0, 0).
  if (img.sprite)
    img.object().SetSize(GetNewSizeFollowHeight(img, maxHeight, followCurrentSize, followSizeCam));
}

void SetSizeFollowWidth(const Image& img, float maxWidth, bool followCurrentSize,
                        bool followSizeCam) {
  if (img.sprite)
    img.object().SetSize(GetNewSizeFollowWidth(img, maxWidth, followCurrentSize, followSizeCam));
}

Vec2 GetNewSizeFollowHeight(const Object& rect, float maxHeight, bool followSizeCam) {
  return Scaled(rect.Size(), kHeight, maxHeight, followSizeCam);
}

Vec2 GetNewSizeFollowWidth(const Object& rect, float maxWidth, bool followSizeCam) {
  return Scaled(rect.Size(), kWidth, maxWidth, followSizeCam);
}

void SetPerfectSize(const Image& image, Vec2 box) {
  if (!image.sprite) return;
  const Vec2 room = box / image.sprite.Size();
  Placement place = image.object().GetPlacement();
  // The anchors are brought together so that sizeDelta is the size itself and not an addition to a
  // stretched span.
  place.anchorMax = place.anchorMin;
  // The smaller ratio wins: a 200 x 100 sprite in a 100 x 100 box has ratios 0.5 and 1, and
  // becomes 100 x 50.
  place.sizeDelta = image.sprite.Size() * std::min(room.x, room.y);
  image.object().Place(place);
}

}  // namespace quindle::UIHelper
