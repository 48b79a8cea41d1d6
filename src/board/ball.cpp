#include "board/ball.h"

#include "board/brick.h"
#include "board/fire_point_controller.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/render/world_renderers.h"
#include "engine/tween.h"

namespace quindle {
namespace {

constexpr float kPlainScale = 3;
// The skins that are small pictures are drawn larger, so that they can be made out.
constexpr float kPictureScale = 3.9f;
// Units per second along the bottom line.
constexpr float kReturnSpeed = 10;

}  // namespace

Sprite BallSprite(BallType type) { return Sprite("balls/" + std::string(NameOf(type))); }

void Ball::UpdateBall() {
  const GameMaster& hub = *GameMaster::Instance;
  SetShape(hub.BallType(), hub.SizeBall() * kPlainScale / defaultSize);
  object().SetLocalScale(hub.currentMode == Mode::Rescue ? 1.f / 6 : 1.f / 3);
}

void Ball::SetShape(BallType _ballType, float _scale) {
  if (std::exchange(_shownType, _ballType) != _ballType) _shape->sprite = BallSprite(_ballType);
  if (_ballType == BallType::Sphere) _scale = kPlainScale;
  if (_ballType > BallType::Square) _scale = kPictureScale;
  _shape->object().SetLocalScale(_scale);
  _shape->SetEnabled(true);
}

void Ball::HideAllShape() { _shape->SetEnabled(false); }

void Ball::BallActive(Vec2 dir) {
  SetActive(true);
  EnableBall(true);
  Direction = dir;
  Rigid->velocity = dir * Speed;
}

void Ball::EnableBall(bool isEnable) {
  _collider->SetEnabled(isEnable);
  _line->SetEnabled(isEnable);
}

void Ball::ZeroVelo() {
  EnableBall(false);
  Direction = Rigid->velocity = Vec2(0);
}

void Ball::ReturnBall() {
  ZeroVelo();
  FirePointController& launcher = *FirePointController::Instance;
  launcher.FinishBall(object().Position());
  // The end of the turn destroys a bonus ball.
  if (!IsAlive()) return;
  tween::Kill(object());
  tween::Move(object(), Vec3(launcher.StartPoint(), 0), kReturnSpeed).SetSpeedBased();
}

void Ball::OnCollisionEnter(const Collision& collision) {
  Object& other = collision.other.object();
  if (other.HasTag(kEndLineTag)) return ReturnBall();

  // The bounce comes first, because the hit may end the turn and stop this ball.
  if (glm::dot(Direction, collision.normal) < 0)
    Direction = glm::normalize(glm::reflect(Direction, collision.normal));
  Rigid->velocity = Direction * Speed;
  if (auto* brick = other.Get<BaseBrick>()) {
    brick->TakeHit(1, false, false, nullptr);
    SoundController::Instance->Play(KeySound::One);
  }
}

void Ball::OnTriggerEnter(Collider& trigger) {
  if (!trigger.object().HasTag(kPointTag)) return;
  if (auto* brick = trigger.object().Get<BaseBrick>()) brick->TakeHit(1, false, false, this);
}

}  // namespace quindle
