// The ordinary launcher with its balls, the aiming plane, the aim preview and its demonstration.
#include <cmath>
#include <utility>

#include "board/ball.h"
#include "board/fire_point_controller.h"
#include "board/show_direction.h"
#include "engine/render/world_renderers.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"
#include "scene/launcher/field_parts.h"
#include "scene/layers.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace field;

// Enough for the longest line with one bounce, and for most with three.
constexpr int kFixedDots = 100;

void MakeBall(Object& object) {
  object.SetLayer(Layers::kBall);
  auto& ball = object.Add<Ball>();
  ball._collider = AddBallCollider(object);
  ball.Rigid = object.Add<SweptBody>();
  ball._line = AddBallTrail(object);
  // At scale 3 the picture, which has a margin, is just wider than the collider.
  ball._shape = Picture(object, "Shape", {}, {}, Vec2(0.41f), 0);
}

void MakeDot(Object& dot) {
  dot.Add<SpriteRenderer>(Sprite("field/dot"), Vec2(0.2f)).order = kFrontOrder - 1;
}

ShowDirection& AimPreview(Object& world) {
  Object& dots = world.AddChild("AimPreview");
  for (int i = 0; i < kFixedDots; ++i) {
    Object& dot = dots.AddChild("Dot");
    MakeDot(dot);
    dot.SetActive(false);
  }
  // The first dot lies under the waiting ball.
  dots.Child(0).Require<SpriteRenderer>().order = -1;
  auto& preview = dots.Add<ShowDirection>();
  preview._extraDot = Template("Dot", MakeDot);
  Object& markers = world.AddChild("AimMarkers");
  for (auto& marker : preview._reflectObj)
    marker =
        Picture(markers, "Marker", Sprite("field/marker"), {}, Vec2(0.6f), kFrontOrder).object();
  return preview;
}

// A pool of light on the floor, which glides to wherever the next shot will start.
class LaunchPad : public Component {
 public:
  Handle<FirePointController> launcher;

  void OnShow() override { _isPlaced = false; }
  void OnLateUpdate() override {
    const float share = std::exchange(_isPlaced, true) ? 1 - std::exp(-14 * Time::Delta()) : 1;
    const float x = Lerp(object().Position().x, launcher->StartPoint().x, share);
    object().SetPosition(Vec2(x, kOrdinary.min.y));
    // Narrower beside a wall, so that it does not shine through.
    object().SetLocalScale({Clamp01(kOrdinary.max.x + 0.3f - std::abs(x)), 1, 1});
  }

 private:
  bool _isPlaced = false;
};

void Pad(FirePointController& launcher) {
  auto& light = Picture(launcher.object(), "LaunchPad", Sprite("field/pad"), {}, {2.2f, 1.3f},
                        kWallOrder - 1);
  light.pivot.y = 0;
  light.object().Add<LaunchPad>().launcher = launcher;
}

void Demonstration(Object& launcher, ShowDirection& preview) {
  Object& object = launcher.AddChild("Demonstration");
  Object& hint = object.AddChild("AimHint");
  auto& hand = Picture(hint, "Hand", Sprite("field/hand"), {}, {1.6f, 2}, kFrontOrder + 2);
  // The fingertip.
  hand.pivot = {0.36f, 0.86f};
  Object& caption = Picture(hint, "Caption", Sprite("ui/pill"), {0, -4.4f}, {9, 1.05f}, kFrontOrder,
                            theme::kViolet)
                        .object();
  caption.AddChild("Text")
      .Add<Text>("Drag to aim, let go to shoot", theme::kStrong.Sized(0.54f))
      .order = kFrontOrder + 1;
  hint.SetActive(false);

  auto& demonstration = object.Add<ShowDirLevel1>();
  demonstration.startDir = {-3.6f, 3};
  demonstration.endDir = {3.6f, 3};
  demonstration.showDirection = preview;
  demonstration.obj = hint;
  demonstration.hand = hand.object();
}

}  // namespace

void BuildLauncher(Stage& stage) {
  // Wide enough for any press in either view.
  Object& plane = stage.world.AddChild("Plane");
  plane.Add<PlaneCollider>(Vec2(200));
  plane.SetActive(false);
  ShowDirection& preview = AimPreview(stage.world);

  Object& object = stage.inGame.AddChild("Launcher");
  auto& launcher = object.Add<FirePointController>();
  launcher._showDirControl = preview;
  launcher._baseBall = Template("Ball", MakeBall);
  launcher._endLine = stage.world.Find("Frame")->Find("EndLine");
  launcher._textBall = CountLabel(object, {0, -8.85f});
  Pad(launcher);
  Demonstration(object, preview);
  // The shop reaches it before any game has shown it.
  FirePointController::Instance = launcher;

  stage.Wire([&] {
    stage.Find<UIManager>()._fightController = object;
    stage.Find<PlayUI>()._plane = plane;
    stage.Find<PlayUI>()._showDirControl = preview;
  });
}

}  // namespace quindle
