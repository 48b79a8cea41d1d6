#include "bot/shot_planner.h"

#include <algorithm>

#include "board/ball.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/show_direction.h"
#include "board/simple_bricks.h"
#include "core/game_master.h"
#include "engine/physics/physics.h"
#include "engine/world.h"
#include "play/gravity/fire_point_gravity_controller.h"

namespace quindle {
namespace {

// The stream is traced as this many bunches, each meeting the board as the last one left it.
constexpr int kBunches = 5;
constexpr int kMostBounces = 50;
// A gravity ball goes straight only to its first contact.
constexpr int kMostGravityBounces = 2;
// Short casts keep each query to a few bricks.
constexpr float kCastLength = 3;
// The stride through a brick that an earlier bunch broke.
constexpr float kWadeStep = 0.15f;
constexpr int kMostCasts = 400;

}  // namespace

ShotPlanner::ShotPlanner() : _isGravity(GameMaster::Instance->currentMode == Mode::Gravity) {
  if (_isGravity) {
    _firePoint = FirePointGravityController::Instance->StartPoint();
    _radius = 1.f / 6;
  } else {
    const FirePointController& launcher = *FirePointController::Instance;
    _firePoint = launcher.StartPoint();
    _radius = launcher._showDirControl->_scaleBall / 2;
    _balls = std::max(launcher.TotalBall(), 1);
  }
  GenFollowData::Instance->ForEachBrick([this](BaseBrick& brick) { AddTarget(brick); });
}

void ShotPlanner::AddTarget(BaseBrick& brick) {
  const auto* collider = brick.object().Get<Collider>();
  if (!collider || !brick.IsStanding()) return;
  Target target{&brick.object(), brick.object().Position(), brick.Point()};
  if (collider->IsTrigger()) {
    target.breakValue = dynamic_cast<AddBall*>(&brick) ? 10 : 3;
    return _pickups.push_back(target);
  }

  if (dynamic_cast<RescueDeathBrick*>(&brick)) {
    target.hitValue = -5;
    target.breakValue = -2e4f;
    return _solids.push_back(target);
  }

  const auto* gate = dynamic_cast<OpenCloseBrick*>(&brick);
  if (!brick.CalculateScore || (gate && gate->IsClosed())) return;
  const float turnsLeft =
      _isGravity ? (1.55f - target.position.y) / kGravityStep : target.position.y + 8;
  const bool isThreat = brick.CanMove && GameMaster::Instance->currentMode != Mode::Rescue;
  const float nearness = 1 / (std::max(turnsLeft, 0.f) + 1);
  target.hitValue = 1 + (isThreat ? 30 * nearness * nearness : 0);
  target.breakValue = target.hitValue * (4 + 0.3f * static_cast<float>(target.points));
  if (dynamic_cast<RescueKeyBrick*>(&brick)) target.hitValue = 50, target.breakValue = 1e4f;
  _solids.push_back(target);
}

float ShotPlanner::Judge(Vec2 direction) {
  for (auto* targets : {&_solids, &_pickups}) {
    for (Target& target : *targets) target.pointsLeft = static_cast<float>(target.points);
  }
  const int bunches = std::min(_balls, kBunches);
  float value = 0;
  for (int i = 0; i < bunches; ++i)
    value += Trace(direction, static_cast<float>(_balls) / static_cast<float>(bunches));
  return value;
}

float ShotPlanner::Trace(Vec2 direction, float balls) {
  auto& physics = Service<PhysicsWorld>();
  const LayerMask layers = physics.Mask({"Border", "Brick"});
  Vec2 position = _firePoint;
  float value = 0;
  int bouncesLeft = _isGravity ? kMostGravityBounces : kMostBounces;
  for (int casts = 0; casts < kMostCasts && bouncesLeft > 0; ++casts) {
    const auto hit = physics.CircleCast(position, _radius, direction, kCastLength, layers);
    const float length = hit ? hit->distance : kCastLength;
    value += CollectPickups(position, direction, length);
    position += direction * length;
    if (!hit) continue;
    const Object& other = hit->collider->object();
    if (other.HasTag(kEndLineTag)) break;

    const auto target = std::ranges::find(_solids, &other, &Target::object);
    if (target != _solids.end()) {
      const float damage = std::min(target->pointsLeft, balls);
      target->pointsLeft -= damage;
      value += damage * target->hitValue;
      if (damage > 0 && target->pointsLeft <= 0) value += target->breakValue;
      // The bunch goes where most of its balls go.
      if (damage < balls / 2) {
        position += direction * kWadeStep;
        continue;
      }
    }
    direction = glm::reflect(direction, hit->normal);
    --bouncesLeft;
  }
  return value;
}

float ShotPlanner::CollectPickups(Vec2 from, Vec2 direction, float length) {
  constexpr float kReach = 0.45f;
  float value = 0;
  for (Target& pickup : _pickups) {
    const float along = glm::clamp(glm::dot(pickup.position - from, direction), 0.f, length);
    if (glm::distance(from + direction * along, pickup.position) > kReach) continue;
    if (std::exchange(pickup.pointsLeft, 0.f) > 0) value += pickup.breakValue;
  }
  return value;
}

}  // namespace quindle
