// What the play screen wears in Christmas levels.
#include "engine/render/world_renderers.h"
#include "play/maps/christmas_map.h"
#include "scene/board/brick_parts.h"
#include "scene/launcher/field_parts.h"
#include "scene/maps/map_parts.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

// The root starts inactive, and so is whatever the caller hangs under it. Its OnlyChristmas goes
// into look.decorations, which is how the look reaches this branch.
Object& Decoration(Object& parent, const Placement& placement, ChristmasLook& look) {
  Object& root = parent.AddChild("ChristmasLook", placement);
  root.SetActive(false);
  look.decorations.emplace_back(root.Add<OnlyChristmas>());
  return root;
}

void DressBackdrop(Object& root) {
  root.AddChild("Aurora", TopBand(640)).Add<Image>(Sprite("christmas/aurora"));
  root.AddChild("Drifts", BottomBand(520)).Add<Image>(Sprite("christmas/drifts"));
  theme::Snowfall(root, Canvas::Size(), 56, 70, 0.8f);
}

// Faint inside the field, so that nothing is taken for a ball or a brick.
void DressField(Object& root) {
  using namespace field;
  const Vec2 size = kOrdinary.Size();
  Object& floor = root.AddChild("Floor");
  // Pushed back by kFront, while the rail below is brought forward by the same amount, so that the
  // pieces of play lie between the two.
  floor.SetLocalPosition(Vec3(0, 0, -bricks::kFront));
  Picture(floor, "Forest", Sprite("christmas/forest"), {0, kOrdinary.min.y + 2.2f}, {size.x, 4.4f},
          kMarkingOrder - 1);
  Object& sky = floor.AddChild("Snow");
  // Raised by 2 and shortened by 5, the snow's area starts 4.5 above the field's lower edge, just
  // over the 4.4 high forest, and ends 0.5 below the upper one.
  sky.SetLocalPosition(kOrdinary.Centre() + Vec2(0, 2));
  theme::Snowfall(sky, size - Vec2(2, 5), 0.62f, 20, 0.3f).order = kMarkingOrder;

  Object& rail = root.AddChild("Rail");
  rail.SetLocalPosition(Vec3(0, kOrdinary.max.y, bricks::kFront));
  Picture(rail, "SnowCap", Sprite("christmas/snow_cap"), {0, 0.2f}, {size.x + 0.7f, 0.5f},
          kWallOrder + 1);
  // The side is also the x scale, so the left string of lights is a mirror image of the right one.
  for (const float side : {-1.f, 1.f}) {
    Picture(rail, "Lights", Sprite("christmas/lights"), {side * (size.x / 2 + 0.4f), -size.y / 2},
            {0.75f, size.y}, kWallOrder + 1)
        .object()
        .SetLocalScale({side, 1, 1});
    Picture(rail, "Holly", Sprite("christmas/holly"), {side * (size.x / 2 + 0.3f), 0.15f}, Vec2(1),
            kWallOrder + 2);
  }
}

}  // namespace

// One ChristmasLook on playRoot holds both branches, which live in separate trees: the backdrop in
// canvas units and the field in world units.
void BuildChristmasLook(Stage& stage) {
  auto& look = stage.playRoot.Add<ChristmasLook>();
  DressBackdrop(Decoration(stage.backdrop, Fill(), look));
  DressField(Decoration(stage.world, {}, look));
}

}  // namespace quindle
