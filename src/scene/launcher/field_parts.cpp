/*
 * Small builders shared by both playfields and launchers. Each returns the component it made, so
 * that callers can adjust it or reach its object.
 */
#include "scene/launcher/field_parts.h"

#include "engine/render/world_renderers.h"
#include "scene/theme/theme.h"

namespace quindle::field {

SpriteRenderer& Picture(Object& parent, std::string name, Sprite sprite, Vec2 centre, Vec2 size,
                        int order, Color color) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(centre);
  auto& picture = child.Add<SpriteRenderer>(sprite, size, color);
  picture.order = order;
  return picture;
}

// The child stays at the parent's origin, so the corners are in the parent's space.
Collider& Solid(Object& parent, std::string name, int layer, std::vector<Vec2> corners) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLayer(layer);
  auto& collider = child.Add<Collider>().SetPolygon(std::move(corners));
  // A contact takes the geometric mean of both frictions, so zero here cancels the ball's own.
  collider.material.friction = 0;
  return collider;
}

// Starts from an empty polygon, which the box shape replaces. The child moves to the box's centre:
// the ordinary left wall, from (-7.7, -11.7) to (-5.5, 7.7), becomes a 2.2 by 19.4 box at (-6.6,
// -2).
Collider& SolidBox(Object& parent, std::string name, int layer, Rect box) {
  Collider& collider = Solid(parent, std::move(name), layer, {}).SetBox(box.Size());
  collider.object().SetLocalPosition(box.Centre());
  return collider;
}

Text& CountLabel(Object& parent, Vec2 position) {
  Object& label = parent.AddChild("BallCount");
  label.SetLocalPosition(position);
  auto& text = label.Add<Text>("", theme::kStrong.Sized(0.5f));
  text.order = kFrontOrder;
  return text;
}

Collider& AddBallCollider(Object& ball) {
  // The gravity ball's scale of 1/3 turns this radius into 1/6.
  auto& collider = ball.Add<Collider>().SetCircle(0.5f);
  collider.SetEnabled(false);
  return collider;
}

Trail& AddBallTrail(Object& ball) {
  auto& trail = ball.Add<Trail>();
  trail.sprite = Sprite("fx/beam");
  trail.color = theme::kSky.WithAlpha(0.7f);
  trail.width = 0.3f;
  trail.frames = 3;
  trail.SetEnabled(false);
  return trail;
}

}  // namespace quindle::field
