/*
 * Takes a gravity ball through its round. BallActive launches it, the first touch turns on
 * gravity, and it hits bricks until the end line or a long rest sends it home through ReturnBall.
 * GoHome switches the collider off and moves the ball by tween to a point above the fire point,
 * where it is enabled again. The object's layer tells flight from pile, and _isSelected keeps the
 * parked ball out of both the ride and the report to the launcher.
 */
#include "play/gravity/ball_gravity.h"

#include <algorithm>

#include "board/ball.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/world_renderers.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "play/gravity/brick_gravity.h"
#include "play/gravity/fire_point_gravity_controller.h"

namespace quindle {
namespace {

constexpr int kMostPowerUps = 2;
constexpr float kFallingGravity = 2;
// Units per second on the way home.
constexpr float kRideSpeed = 20;

}  // namespace

void BallGravity::OnCreate() {
  // SetSize works from this first scale, so growth does not compound.
  baseScale = object().LocalScale();
  _flyingLayer = Service<PhysicsWorld>().Layer("Ball");
  _pileLayer = Service<PhysicsWorld>().Layer("BallDisable");
}

bool BallGravity::isDisable() const { return object().Layer() == _pileLayer; }

void BallGravity::BallActive(Vec2 dir) {
  EnableBall(true);
  Direction = dir;
  // A dir of length 1 gives exactly Speed.
  Rigid->velocity = dir * Speed;
  Rigid->gravityScale = 0;
  object().SetLayer(_flyingLayer);
  _isSelected = false;
  _collider->material.bounciness = 1;
  _rests.clear();
}

void BallGravity::ZeroVelo() {
  EnableBall(false);
  Direction = Rigid->velocity = Vec2(0);
  object().SetLayer(_pileLayer);
  _collider->material.bounciness = 0.2f;
}

void BallGravity::SelectBall() {
  ZeroVelo();
  Rigid->gravityScale = 0;
  _isSelected = true;
  // Ends a ride home, whose last step would switch the parked ball's collider on again.
  tween::Kill(object());
}

void BallGravity::EnableBall(bool isEnable) {
  _collider->SetEnabled(isEnable);
  _line->SetEnabled(isEnable);
}

void BallGravity::ReturnBall() {
  GoHome();
  if (!_isSelected) FirePointGravityController::Instance->FinishBall(object().Position());
}

void BallGravity::GoHome() {
  ZeroVelo();
  tween::Kill(object());
  if (_isSelected) return;

  const FirePointGravityController& launcher = *FirePointGravityController::Instance;
  // A ball at exactly 0 goes left.
  const bool goesRight = object().Position().x > 0;
  const Vec2 fan = (goesRight ? launcher.rightFan : launcher.leftFan)->Position();
  const Vec2 top(fan.x, launcher.StartPoint().y + kRideHeight);
  // With the fire point at (0, -4), a ball on the right rises to height 1 and ends at (2, -2); one
  // on the left ends at (-2, -2).
  const Vec2 spout = launcher.StartPoint() + kSpoutOffset * Vec2(goesRight ? 1 : -1, 1);
  RideTo(fan, [this, top, spout] {
    RideTo(top, [this, spout] { RideTo(spout, [this] { EnableBall(true); }); });
  });
}

void BallGravity::RideTo(Vec2 point, Action onArrival) {
  // The last argument is a speed here, not a duration: 10 units take half a second.
  tween::Move(object(), Vec3(point, 0), kRideSpeed)
      .SetSpeedBased()
      .OnComplete(std::move(onArrival));
}

bool BallGravity::PowerUp() {
  // The count runs on past the limit, so a third power-up leaves the size alone but still shows in
  // NumberPowerBall.
  if (++_countPowerBallEat > kMostPowerUps) return false;
  SetSize();
  return true;
}

void BallGravity::SetSize() {
  // Two power-ups give 1.4 times the first size.
  const Vec3 scale = baseScale * (1 + 0.2f * static_cast<float>(_countPowerBallEat));
  object().SetLocalScale(scale);
  Log::Info("Ball scale ({:.2f}, {:.2f}, {:.2f})", scale.x, scale.y, scale.z);
}

void BallGravity::Undo() {
  _countPowerBallEat = _savecount;
  if (_countPowerBallEat <= kMostPowerUps) SetSize();
  // One that is still on its way home is switched on when it gets there.
  if (!_isSelected && !tween::IsTweening(object())) EnableBall(true);
}

void BallGravity::OnCollisionEnter(const Collision& collision) {
  Object& other = collision.other.object();
  if (other.HasTag(kEndLineTag)) return ReturnBall();

  Rigid->gravityScale = kFallingGravity;
  auto* brick = other.HasTag(kPointTag) ? other.Get<BaseBrick>() : nullptr;
  if (!brick) {
    if (!isDisable()) SoundController::Instance->Play(KeySound::One);
    return;
  }
  brick->TakeHit(1, false, false, nullptr);
  if (glm::length(Rigid->velocity) < kSlowSpeed) {
    // Mirrors the stored direction, not the slow velocity: (0, 1) against a normal of (0, -1)
    // becomes (0, -1), and the ball leaves at speed 3.
    Direction = glm::reflect(Direction, collision.normal);
    Rigid->velocity = Direction * kSlowSpeed;
  }
  if (brick->CalculateScore) SoundController::Instance->Play(KeySound::One);
  _rests.clear();
}

void BallGravity::OnCollisionStay(const Collision& collision) {
  if (!collision.other.object().HasTag(kPointTag)) return;
  const auto rest = std::ranges::find_if(
      _rests, [&](const Rest& known) { return known.brick == &collision.other; });
  if (rest == _rests.end()) {
    // The first call only makes an entry at 0, so with a maxCount of 50 the 52nd call for one
    // brick sends the ball home.
    _rests.push_back({collision.other});
  } else if (++rest->countStay > maxCount) {
    ReturnBall();
  }
}

void BallGravity::OnTriggerEnter(Collider& trigger) {
  Object& other = trigger.object();
  if (!other.HasTag(kPointTag)) return;
  // Asked for first, since a PowerBall is a BaseBrick too and only its own overload makes the ball
  // grow.
  if (auto* power = other.Get<PowerBall>()) {
    power->TakeHit(1, false, false, *this);
  } else if (auto* brick = other.Get<BaseBrick>()) {
    brick->TakeHit(1, false, false, nullptr);
  }
}

}  // namespace quindle
