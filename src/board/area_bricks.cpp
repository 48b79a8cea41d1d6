/*
 * Deals the hits that special bricks pass on to others. Each kind picks its targets from the board
 * by position or at random and calls TakeHit on them, either at once or, for rockets and the
 * bomb's wave, through a DelayedHit that keeps the turn open until it lands. The isByEffect
 * argument steers chains: rays and lasers do not fire when it is true, which keeps them from
 * setting each other off without end.
 */
#include "board/area_bricks.h"

#include <algorithm>
#include <array>

#include "board/board.h"
#include "core/effects.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/random.h"
#include "engine/render/text.h"
#include "engine/render/world_renderers.h"

namespace quindle {
namespace {

// How long a flash or a beam takes to grow.
constexpr float kGrowSeconds = 0.1f;

GenFollowData& Board() { return *GenFollowData::Instance; }

void PlayHeavySound() { SoundController::Instance->Play(KeySound::Three); }

// A hit that takes a while to arrive, and that the turn waits for. An undo, a new game or the end
// of its brick calls it off.
class DelayedHit {
 public:
  // Takes the epoch at launch, to be compared on arrival, and a share of the board's landing
  // token. Copies held by callbacks share that token, so the turn waits until the last copy is
  // gone.
  explicit DelayedHit(BaseBrick& target)
      : _target(target), _epoch(Board().Epoch()), _landing(Board().AwaitLanding()) {}

  bool IsCalledOff() const { return _epoch != Board().Epoch(); }
  // Null when there is nothing to hit any more.
  BaseBrick* Target() const {
    return !IsCalledOff() && _target && _target->IsStanding() ? _target.Get() : nullptr;
  }

 private:
  Handle<BaseBrick> _target;
  int _epoch;
  GenFollowData::Landing _landing;
};

Vec3 AtDepth(const BaseBrick& brick, float z) { return {Vec2(brick.object().Position()), z}; }

}  // namespace

void AreaBrick::DeActiveBrick() {
  DealDamage();
  DeActiveSoon();
}

// --- Blast ---

void Brick29::DealDamage() {
  tween::Scale(_explosionEffect->object(), 1, 0.3f);
  // A flash that is already under way is left to finish rather than started twice.
  if (!efx.IsRunning()) efx = StartRoutine(Flash());
  PlayHeavySound();
  Board().ForEachBrick([this](BaseBrick& brick) {
    // A brick at row 4, column 5 reaches rows 3 to 5 and columns 3 to 7.
    if (std::abs(brick.Row - Row) <= 1 && std::abs(brick.Column - Column) <= 2) {
      // isByEffect is false here, unlike in the cross, the rocket and the wave, so a lasting ray
      // in the box fires and a laser passes the hit on.
      brick.TakeHit(kLethalHit, false, true);
    }
  });
}

Routine Brick29::Flash() {
  // The clamp makes the last value exactly 1, which the test below relies on. Frames of 0.04 s
  // give 0, 0.4, 0.8 and 1. The picture then stays at full size until ResetEff.
  for (float grown = 0;; grown = std::min(grown + Time::Delta() / kGrowSeconds, 1.f)) {
    _spriteEffect->object().SetLocalScale(grown * 5);
    _spriteEffect->color.a = grown;
    if (grown == 1) break;
    co_await NextFrame();
  }
}

void Brick29::ResetEff() {
  // The routine and the tween end first, because either could otherwise overwrite the values set
  // below.
  efx.Stop();
  tween::Kill(_explosionEffect->object());
  _explosionEffect->object().SetLocalScale(0);
  _spriteEffect->object().SetLocalScale(1);
  _spriteEffect->color = Color::Clear();
}

void Brick29::Restore(int number) {
  ResetEff();
  BaseBrick::Restore(number);
}

// --- Beams ---

void BeamBrick::ShowBeams() {
  if (!efx.IsRunning()) efx = StartRoutine(Beams());
}

Routine BeamBrick::Beams() {
  for (float phase = 0; phase < 2; phase += Time::Delta() / kGrowSeconds) {
    // The factor rises to 1 at phase 1 and falls again: phases 0.5 and 1.5 both give half size.
    // Growing and shrinking take kGrowSeconds each.
    ScaleBeams(Vec3(1, 50, 1) * (1 - std::abs(1 - phase)));
    co_await NextFrame();
  }
  // The loop ends without drawing phase 2, so the beams are flattened here whatever the last frame
  // left.
  ScaleBeams({1, 0, 1});
}

void BeamBrick::ScaleBeams(Vec3 scale) {
  for (const Handle<Object>& beam : Effects) beam->SetLocalScale(scale);
}

void BeamBrick::ResetEff() {
  efx.Stop();
  ScaleBeams(Vec3(0));
}

void BeamBrick::Restore(int number) {
  // This call is virtual: for a ray it also clears isHit and shows Score again.
  ResetEff();
  BaseBrick::Restore(number);
}

void CrossBrick::DealDamage() {
  ShowBeams();
  PlayHeavySound();
  Board().ForEachBrick([this](BaseBrick& brick) {
    if (&brick != this && (brick.Row == Row || brick.Column == Column)) {
      brick.TakeHit(kLethalHit, true, true);
    }
  });
}

// --- Ray ---

void DealDamageBrick::SetPoint(int startPoint, bool) {
  // Only a disappearing ray carries a number, and the base is passed false whatever the caller
  // asked for.
  if (disapear) BaseBrick::SetPoint(startPoint, false);
}

void DealDamageBrick::MoveDown(float y) {
  // Any hit counts here, even one by an effect that fired nothing, because TakeHit sets isHit
  // before its tests.
  if (!disapear && isHit) return SetActive(false);
  BaseBrick::MoveDown(y);
}

void DealDamageBrick::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  isHit = true;
  // A ray reaches its own cell too, so without this return a lasting one would fire at itself
  // endlessly.
  if (isByEffect) return;
  if (!disapear) return DealDamage();
  BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
}

bool DealDamageBrick::Reaches(const BaseBrick& brick) const {
  if (isVerticle && brick.Column == Column) return true;
  if (!isHorizonBrick) return false;
  // In NewMaps a horizontal ray in row 5 also reaches a SuperBomb whose Row is 4.
  return brick.Row == Row ||
         (brick.Row == Row - 1 && GameMaster::Instance->currentMode == Mode::NewMaps &&
          dynamic_cast<const SuperBomb*>(&brick));
}

void DealDamageBrick::DealDamage() {
  ShowBeams();
  SoundController::Instance->PlaySound(Damage < 5 ? KeySound::Four : KeySound::Three);
  if (Score) Score->SetActive(false);
  Board().ForEachBrick([this](BaseBrick& brick) {
    if (!Reaches(brick)) return;
    // Disappearing rays set each other off.
    const auto* ray = disapear ? dynamic_cast<DealDamageBrick*>(&brick) : nullptr;
    // isByEffect is false only when both rays are disappearing ones; a lasting ray hit from here
    // is marked but does not fire.
    brick.TakeHit(Damage, !(ray && ray->disapear), false);
  });
}

void DealDamageBrick::ResetEff() {
  BeamBrick::ResetEff();
  isHit = false;
  if (Score) Score->SetActive(true);
}

// --- Laser ---

void LaserBrick::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  // DealDamage sends its hits as effects, so lasers that target each other, or themselves, stop
  // here.
  if (isByEffect) return;
  DealDamage(valueHit);
  BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
}

void LaserBrick::ChooseTargets() {
  constexpr std::size_t kTargets = 4, kFewestBricks = 6;
  std::erase_if(listBrickLaser, [](const auto& brick) { return !brick || !brick->ActiveSelf(); });
  if (listBrickLaser.size() >= kTargets) return;
  const std::vector<BaseBrick*> bricks = Board().AllBricks();
  // The list of bricks is fixed, so with fewer than six shown nothing is added and only the
  // targets still kept are hit. Draws may repeat, and a brick drawn twice takes two hits each
  // time.
  while (listBrickLaser.size() < kTargets && bricks.size() >= kFewestBricks) {
    listBrickLaser.emplace_back(bricks[Random().Index(bricks.size())]);
  }
}

void LaserBrick::DealDamage(int valueHit) {
  // Shown anew, so that its count starts again.
  lightningBolt->SetActive(false);
  lightningBolt->SetActive(true);
  PlayHeavySound();
  ChooseTargets();
  for (std::size_t i = 0; i < listBrickLaser.size(); ++i) {
    BaseBrick& target = *listBrickLaser[i];
    target.TakeHit(valueHit, true, true);
    // Targets beyond the number of bolts are still hit, only without a bolt.
    if (i < boltLightning.size()) boltLightning[i]->Strike(AtDepth(*this, -2), AtDepth(target, -2));
  }
}

void LaserBrick::DeActiveBrick() {
  lightningBolt->SetActive(false);
  BaseBrick::DeActiveBrick();
}

// --- Rocket ---

bool RocketBrick::CheckIfNormalComponent(const BaseBrick& brick) {
  return !dynamic_cast<const LaserBrick*>(&brick) && !dynamic_cast<const CrossBrick*>(&brick);
}

void RocketBrick::DealDamage() {
  PlayHeavySound();
  std::vector<BaseBrick*> bricks = Board().AllBricks();
  std::erase_if(bricks, [](const BaseBrick* brick) { return !CheckIfNormalComponent(*brick); });
  const auto first = [&](auto suits) {
    const auto found = std::ranges::find_if(bricks, suits);
    return found == bricks.end() ? nullptr : *found;
  };
  const auto inQuadrant = [&](int up, int right) {
    return first([&](const BaseBrick* brick) {
      // For a rocket at row 3, column 5, up 1 and right -1 accept row 5, column 2, as 2 and 3 are
      // both positive. A brick in the rocket's own row or column gives 0 and lies in no quadrant.
      return (brick->Row - Row) * up > 0 && (brick->Column - Column) * right > 0;
    });
  };

  std::array targets{inQuadrant(1, 1), inQuadrant(-1, 1), inQuadrant(-1, -1), inQuadrant(1, -1)};
  for (auto target = targets.begin(); target != targets.end(); ++target) {
    const auto isFree = [&](BaseBrick* brick) {
      // Only the slots before this one are searched; reaching `target` means that none of them
      // holds the brick.
      return std::find(targets.begin(), target, brick) == target;
    };
    if (!*target) *target = first(isFree);
    // Still null when no brick was left to choose, so fewer than four rockets may fly.
    if (*target) FlyToBlockDestroy(**target);
  }
}

void RocketBrick::FlyToBlockDestroy(BaseBrick& brick) {
  const Vec3 from = AtDepth(*this, -0.9f), to = AtDepth(brick, -0.9f);
  Object& rocket = effFly.Spawn(&EffectDestroy::Instance->object(), from);
  rocket.SetLocalRotation(AngleOf(to - from));
  // Made at launch, so that an undo during the flight changes the epoch and is noticed. Both
  // callbacks keep a copy.
  const DelayedHit hit(brick);
  tween::Move(rocket, to, 0.5f)
      .OnUpdate([hit, &rocket] {
        if (hit.IsCalledOff()) rocket.SetActive(false);
      })
      .OnComplete([hit, &rocket] {
        // The target may have gone during the flight; the rocket is then recycled without a hit.
        if (BaseBrick* target = hit.Target()) target->TakeHit(kLethalHit, true, true);
        Template::Recycle(rocket);
      });
}

// --- Super bomb ---

void SuperBomb::DealDamage() {
  PlayHeavySound();
  const Vec3 centre = object().Position();
  Board().ForEachBrick([&](BaseBrick& brick) {
    if (&brick == this) return;
    // The brick keeps the call, because the wave outlives the bomb.
    const auto arrive = [hit = DelayedHit(brick)] {
      BaseBrick* target = hit.Target();
      if (!target) return;
      // Set before the hit, so that the mark is in place while TakeHit runs.
      target->_effect = TypeEffect::Bomb;
      target->TakeHit(kLethalHit, true, true);
    };
    const float distance = glm::distance(centre, brick.object().Position());
    // The delay grows with the distance: at 5 units per second, a brick 10 units away is hit after
    // 2 seconds.
    brick.Invoke(distance / kWaveSpeed, arrive);
  });
  _explosionEffect.Spawn(&EffectDestroy::Instance->object(), centre);
}

}  // namespace quindle
