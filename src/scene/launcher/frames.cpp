// The two playfields: what the balls bounce off, and how it looks.
#include <cmath>

#include "board/ball.h"
#include "board/board.h"
#include "engine/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/world_renderers.h"
#include "menus/ui_manager.h"
#include "play/gravity/ball_gravity.h"
#include "scene/board/brick_parts.h"
#include "scene/launcher/field_parts.h"
#include "scene/layers.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace field;

// The walls look slim but are solid this far out. It also puts the bottom line's pivot 1.3 under
// the fire point.
constexpr float kWallDepth = 2.2f;
// As in field/rail.svg.
constexpr float kRail = 0.22f;
// The floor of the pile, at the middle and at the walls, and how thick it is drawn.
constexpr float kHopperLow = 4;
constexpr float kHopperHigh = 4.55f;
constexpr float kHopperThickness = 0.16f;

void SetCollisionRules() {
  auto& physics = Service<PhysicsWorld>();
  physics.NameLayer(Layers::kPile, "Pile");
  for (const int layer : {Layers::kBall, Layers::kBallDisable, Layers::kPile})
    physics.SetLayersCollide(Layers::kBall, layer, false);
  for (const int layer : {Layers::kBrick, Layers::kBorder})
    physics.SetLayersCollide(Layers::kBallDisable, layer, false);
}

void Walls(Object& frame, Rect field) {
  const Rect outer{field.min - kWallDepth, field.max + kWallDepth};
  SolidBox(frame, "Border", Layers::kBorder, {outer.min, {field.min.x, outer.max.y}});
  SolidBox(frame, "Border", Layers::kBorder, {{field.max.x, outer.min.y}, outer.max});
  SolidBox(frame, "Border", Layers::kBorder, {{outer.min.x, field.max.y}, outer.max});
  SolidBox(frame, "EndLine", Layers::kBorder, {outer.min, {outer.max.x, field.min.y}})
      .object()
      .SetTag(kEndLineTag);
}

// A tray as deep as the bricks. Answers its bottom, for markings to go on.
Object& Tray(Object& frame, Rect field) {
  Object& bottom = frame.AddChild("Panel");
  bottom.SetLocalPosition(Vec3(0, 0, -bricks::kFront));
  Picture(bottom, "Felt", Sprite("field/panel"), field.Centre(), field.Size() + 0.1f, kPanelOrder);

  // Clockwise, so that the faces look inward.
  auto& sides = frame.AddChild("Sides").Add<MeshRenderer>();
  sides.mesh = Mesh::Prism({field.min, field.PointAt({0, 1}), field.max, field.PointAt({1, 0})},
                           bricks::kFront, -bricks::kFront);
  sides.color = theme::kViolet;
  sides.order = kWallOrder;

  Picture(frame, "Rail", Sprite("field/rail"), {}, field.Size() + 2 * kRail, kWallOrder)
      .object()
      .SetLocalPosition(Vec3(field.Centre(), bricks::kFront));
  return bottom;
}

void GridLines(Object& panel, Rect field) {
  const Color faint = theme::kLilac.WithAlpha(0.055f);
  const Vec2 centre = field.Centre(), size = field.Size();
  for (int column = 1; static_cast<float>(column) < size.x; ++column) {
    const float x = field.min.x + static_cast<float>(column);
    Picture(panel, "Line", {}, {x, centre.y}, {0.05f, size.y}, kMarkingOrder, faint);
  }
  for (int row = 1; static_cast<float>(row) < size.y; ++row) {
    const float y = field.min.y + static_cast<float>(row);
    Picture(panel, "Line", {}, {centre.x, y}, {size.x, 0.05f}, kMarkingOrder, faint);
  }
}

// The line that bricks must not cross.
void DangerLine(Object& panel, Rect field, float y) {
  constexpr int kDashes = 22;
  for (int i = 0; i < kDashes; ++i) {
    const float x = field.PointAt({(static_cast<float>(i) + 0.5f) / kDashes, 0}).x;
    Picture(panel, "Dash", {}, {x, y}, {0.26f, 0.05f}, kMarkingOrder,
            theme::kCoral.WithAlpha(0.7f));
  }
}

// A red glow that reaches from the danger line toward the bricks, with a sign at each end.
Object& DangerMarker(Object& panel, Rect field, float y, float reach) {
  Object& marker = panel.AddChild("Danger");
  auto& glow = Picture(marker, "Glow", Sprite("field/haze"), {0, y + reach / 2},
                       {field.Size().x, std::abs(reach)}, kMarkingOrder, theme::kCoral);
  if (reach < 0) glow.object().SetLocalRotation(180);
  for (const float x : {field.min.x + 0.55f, field.max.x - 0.55f}) {
    Picture(marker, "Sign", Sprite("field/warning"), {x, y - std::copysign(0.5f, reach)},
            Vec2(0.85f), kMarkingOrder);
  }
  auto& pulse = marker.Add<Animator>();
  const auto pose = [&glow](float t) { glow.color.a = 0.6f + 0.3f * std::sin(2 * kPi * t); };
  pulse.AddState("Pulse", 1.1f, pose, true);
  pulse.Play("Pulse");
  marker.SetActive(false);
  return marker;
}

// One half of the funnel that holds the pile. Flying balls bounce off its underside.
void HopperHalf(Object& frame, float side) {
  const float x = side * kGravity.max.x;
  const Vec2 low(0, kHopperLow), high(x, kHopperHigh), under(0, -kHopperThickness);
  Solid(frame, "Border", Layers::kBorder, {low + under, high + under, {x, 7}, {0, 7}});
  // Far thicker than it looks and overlapping the other half, so that the pile's weight never
  // presses a ball through.
  const Vec2 beyond = glm::mix(low, high, -0.2f);
  Solid(frame, "PileFloor", Layers::kPile, {beyond, high, {x, 1}, {beyond.x, 1}});
  SolidBox(frame, "PileWall", Layers::kPile, Rect::Around({x + side, 12}, {2, 22}));
}

void Hopper(Object& frame) {
  Picture(frame, "Hopper", Sprite("field/hopper"), {0, 4.5f}, {10.4f, 2}, kMarkingOrder);
  HopperHalf(frame, -1);
  HopperHalf(frame, 1);
}

void Tube(Object& frame, Vec2 from, Vec2 to) {
  Picture(frame, "Tube", Sprite("field/tube"), (from + to) / 2.f, {0.7f, glm::distance(from, to)},
          kPanelOrder - 1)
      .object()
      .SetLocalRotation(AngleOf(to - from) - 90);
}

// The fan blows returning balls through a glass tube, up beside the field and down into the pile.
void Fan(Object& frame, std::string name, float side) {
  const Vec2 foot(side * (kGravity.max.x + 0.66f), -9.25f);
  const Vec2 elbow(foot.x, kGravityFirePoint.y + BallGravity::kRideHeight);
  const Vec2 spout = kGravityFirePoint + BallGravity::kSpoutOffset * Vec2(side, 1);
  Tube(frame, foot, elbow);
  Tube(frame, elbow, spout);
  Picture(frame, "Elbow", Sprite("ui/circle"), elbow, Vec2(0.7f), kPanelOrder, theme::kDeep);
  Picture(frame, "Spout", Sprite("field/spout"), spout + Vec2(0, 0.05f), {0.9f, 0.6f}, kFrontOrder);

  Object& fan = frame.AddChild(std::move(name));
  fan.SetLocalPosition(foot);
  auto& draught = fan.Add<ParticleSystem>();
  draught.emitters = {{.sprites = {Sprite("fx/glow")},
                       .colors = {theme::kSky.WithAlpha(0.8f)},
                       .count = 12,
                       .emitTime = 1.6f,
                       .area = {0.4f, 0},
                       .lifeRange = {1.2f, 1.6f},
                       .speedRange = {6, 9},
                       .directionRange = {90, 90},
                       .sizeRange = {0.16f, 0.28f}}};
  draught.loops = draught.playsWhenShown = true;

  Picture(fan, "Housing", Sprite("field/fan_housing"), {}, Vec2(1.05f), kFrontOrder);
  Object& blades =
      Picture(fan, "Blades", Sprite("field/fan_blades"), {}, Vec2(0.8f), kFrontOrder + 1).object();
  auto& spin = fan.Add<Animator>();
  const auto pose = [&blades, side](float t) { blades.SetLocalRotation(side * 360 * t); };
  spin.AddState("Spin", 0.6f, pose, true);
  spin.Play("Spin");
}

void OrdinaryFrame(Stage& stage) {
  constexpr float kDangerY = -8.5f;
  Object& frame = stage.world.AddChild("Frame");
  Walls(frame, kOrdinary);
  Object& panel = Tray(frame, kOrdinary);
  GridLines(panel, kOrdinary);
  DangerLine(panel, kOrdinary, kDangerY);
  Object& marker = DangerMarker(panel, kOrdinary, kDangerY, 2.6f);
  stage.Wire([&] {
    stage.Find<UIManager>()._border = frame;
    stage.Find<GenFollowData>()._closeOver = {marker};
  });
}

void GravityFrame(Stage& stage) {
  constexpr float kDangerY = 2.3f;
  Object& frame = stage.world.AddChild("GravityFrame");
  Walls(frame, kGravity);
  Object& panel = Tray(frame, kGravity);
  DangerLine(panel, kGravity, kDangerY);
  Object& marker = DangerMarker(panel, kGravity, kDangerY, -2.6f);
  Hopper(frame);
  Fan(frame, "LeftFan", -1);
  Fan(frame, "RightFan", 1);
  frame.SetActive(false);
  stage.Wire([&] {
    stage.Find<UIManager>()._borderGravity = frame;
    stage.Find<GenFollowData>()._closeOverGravity = {marker};
  });
}

}  // namespace

void BuildFrames(Stage& stage) {
  SetCollisionRules();
  OrdinaryFrame(stage);
  GravityFrame(stage);
}

}  // namespace quindle
