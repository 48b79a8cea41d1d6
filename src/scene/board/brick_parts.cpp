/*
 * Makes the parts that brick templates share, reading the brick's colours and number as it goes,
 * so those must be set on the brick first.
 */
#include "scene/board/brick_parts.h"

#include "engine/render/world_renderers.h"
#include "scene/theme/theme.h"

namespace quindle::bricks {

// The body reaches from -0.4 to 0.4 in z, with the cap on the near face.
void AddBody(BaseBrick& brick, const std::vector<Vec2>& outline, Sprite cap, float capSize) {
  auto& mesh = brick.object().AddChild("Mesh").Add<MeshRenderer>();
  mesh.mesh = Mesh::Prism(outline, kFront, -kFront);
  mesh.color = brick.CoupleColor.ColorTo;
  mesh.SetCap(cap, Vec2(capSize), kFront);
  brick._mesh = mesh;
  brick.picture = cap;
}

void AddNumber(BaseBrick& brick, Vec2 centre, float size, float width) {
  Object& label = brick.object().AddChild("Score");
  label.SetSize({width, 0});
  // At z = -0.45 the number is in front of the face and also of an emblem, which sits at -0.42.
  label.SetLocalPosition(Vec3(centre, kFront - 0.05f));
  TextStyle style = theme::kStrong.Sized(size);
  style.weight = 0.028f;
  style.outline = 0.07f;
  style.drop = 0.04f;
  brick.Score = label.Add<Text>(std::to_string(brick.CurrentPoint), style);
}

SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite sprite, float size, float z) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(Vec3(0, 0, z));
  return child.Add<SpriteRenderer>(sprite, Vec2(size));
}

}  // namespace quindle::bricks
