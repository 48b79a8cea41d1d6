// The gravity mode's launcher, its ball and its six kinds of brick.
#include "board/ball.h"
#include "board/board.h"
#include "board/show_direction.h"
#include "board/simple_bricks.h"
#include "engine/render/text.h"
#include "engine/render/world_renderers.h"
#include "menus/ui_manager.h"
#include "play/gravity/ball_gravity.h"
#include "play/gravity/brick_gravity.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "scene/board/brick_parts.h"
#include "scene/launcher/field_parts.h"
#include "scene/layers.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace field;

// Every picture under art/gravity covers this much, whatever its shape.
constexpr float kPictureSize = 1.44f;
// Balls bounce without loss, so only rubbing on bricks tires them. With none, a turn takes half as
// long again and a game hardly ends. A contact takes the geometric mean: 0.3 on a brick, while the
// pile stays slippery enough to level out.
constexpr float kBrickFriction = 3;
constexpr float kBallFriction = 0.03f;

// A power brick that no ball takes rises for ever. It fades out before it reaches the pile.
class FadeUnderHopper : public Component {
 public:
  void Decorate(DrawState& state) const override {
    state.tint.a *= Clamp01(kGravityFirePoint.y + 0.5f - object().Position().y);
  }
};

void MakeBall(Object& object) {
  object.SetLayer(Layers::kBallDisable);
  object.SetLocalScale(1.f / 3);
  auto& ball = object.Add<BallGravity>();
  ball.Speed = 18;
  ball._collider = AddBallCollider(object);
  ball._collider->material.friction = kBallFriction;
  ball.Rigid = object.Add<RigidBody>();
  ball._line = AddBallTrail(object);
  object.Add<SpriteRenderer>(BallSprite(BallType::Sphere), Vec2(1.16f));
}

// With a corner straight up.
std::vector<Vec2> RegularPolygon(int sides, float radius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i)
    corners.push_back(radius *
                      DirectionAt(90 + 360.f * static_cast<float>(i) / static_cast<float>(sides)));
  return corners;
}

Collider& AddBrickCollider(Object& object) {
  object.SetTag(kPointTag);
  object.SetLayer(Layers::kBrick);
  return object.Add<Collider>();
}

// 0 sides make a disc. It has no depth, since this mode has no 3D view.
Template NumberedKind(std::string name, std::string picture, int sides, float radius) {
  return Template(std::move(name), [=](Object& object) {
    auto& brick = object.Add<BrickGravity>();
    brick.CalculateScore = true;
    brick._effect = sides == 3 ? BaseBrick::TypeEffect::Triangle : BaseBrick::TypeEffect::Cube;
    AddBrickCollider(object).SetCircle(radius).SetPolygon(RegularPolygon(sides, radius));
    bricks::AddBody(brick, {}, Sprite(picture), kPictureSize);
    bricks::AddNumber(brick, {}, sides == 3 ? 0.46f : 0.52f, sides == 3 ? 0.66f : 0.85f);
  });
}

template <class Kind>
Template PickupKind(std::string name, std::string picture) {
  return Template(std::move(name), [=](Object& object) {
    auto& brick = object.Add<Kind>();
    brick._activeAction = true;
    brick._effect = BaseBrick::TypeEffect::None;
    brick.picture = Sprite(picture);
    AddBrickCollider(object).SetCircle(0.42f).SetTrigger(true);
    bricks::AddPicture(object, "Picture", brick.picture, kPictureSize);
    object.Add<FadeUnderHopper>();
  });
}

std::vector<Template> BrickKinds() {
  return {NumberedKind("GravityDisc", "gravity/disc", 0, 0.56f),
          NumberedKind("GravityTriangle", "gravity/triangle", 3, 0.72f),
          NumberedKind("GravitySquare", "gravity/square", 4, 0.68f),
          NumberedKind("GravityPentagon", "gravity/pentagon", 5, 0.63f),
          PickupKind<PowerBall>("GravityPower", "gravity/power"),
          PickupKind<AddBall>("GravityExtraBall", "gravity/extra_ball")};
}

}  // namespace

void BuildGravityMode(Stage& stage) {
  Object& object = stage.inGame.AddChild("GravityLauncher");
  auto& launcher = object.Add<FirePointGravityController>();
  launcher._showDirControl = stage.Find<ShowDirection>();
  launcher._baseBall = Template("GravityBall", MakeBall);
  launcher._StartPoint = object.AddChild("StartPoint");
  launcher._StartPoint->SetLocalPosition(kGravityFirePoint);
  launcher._textBall = CountLabel(object, kGravityFirePoint + Vec2(1, -0.05f));
  launcher.leftFan = stage.world.Find("LeftFan");
  launcher.rightFan = stage.world.Find("RightFan");
  object.SetActive(false);
  FirePointGravityController::Instance = launcher;

  stage.Wire([&] {
    stage.Find<UIManager>()._fightGravityController = object;
    auto& board = stage.Find<GenFollowData>();
    board._bricksGravity = BrickKinds();
    board._brickMatGravity = {.bounciness = 0, .friction = kBrickFriction};
  });
}

}  // namespace quindle
