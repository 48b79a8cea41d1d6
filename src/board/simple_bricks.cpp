/*
 * Gives several kinds of brick their own answer to hits, board steps, breaking or undo. The
 * overrides filter a call or add to it, and a hit that is not passed on to BaseBrick never reaches
 * the base handling. What a brick remembers between calls is used at the next board step, so
 * Restore or OnShow has to set it back.
 */
#include "board/simple_bricks.h"

#include "board/ball.h"
#include "board/fire_point_controller.h"
#include "core/effects.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/animator.h"
#include "engine/random.h"
#include "engine/render/text.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {

// --- Extra ball ---

void AddBall::OnShow() { ActionWhenFinish.AddOnce(this, &AddBall::Spawn); }

void AddBall::OnFirstFrame() {
  BaseBrick::OnFirstFrame();
  ResetUndo();
}

void AddBall::ResetUndo() {
  if (Score) Score->SetText("+" + std::to_string(_numberBallAdd));
}

void AddBall::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  // A hit by an effect is dropped before the base call, so it neither counts nor makes the sound.
  if (isByEffect) return;
  BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
  SoundController::Instance->Play(KeySound::Two);
}

void AddBall::Restore(int number) {
  BaseBrick::Restore(number);
  ResetUndo();
}

void AddBall::Spawn() {
  const Vec3 position = object().Position();
  const bool isGravity = GameMaster::Instance->currentMode == Mode::Gravity;
  for (int ball = 0; ball < _numberBallAdd; ++ball) {
    if (isGravity) {
      FirePointGravityController::Instance->SpawnBall(position);
    } else {
      FirePointController::Instance->SpawnBall(position);
    }
  }
  if (isGravity) ScoreJump::Instance->ShowText(position, "Extra ball");
  // Ends the subscription for this showing; OnShow makes it anew.
  ActionWhenFinish.Remove(this, &AddBall::Spawn);
}

// --- Turning brick ---

void ChangeDirection::TakeHit(int, bool, bool, Ball* ballBlow) {
  // Straight up is 90, so the ball leaves at most 45 degrees to either side.
  if (ballBlow) ballBlow->BallActive(DirectionAt(Random().Float(45, 135)));
  isHit = true;
}

void ChangeDirection::MoveDown(float y) {
  // Removal waits for the board step, so until then the brick turns each ball that hits it.
  if (isHit) return DeActiveBrick();
  BaseBrick::MoveDown(y);
}

void ChangeDirection::Restore(int number) {
  // If this stayed set, a restored brick would be removed at the next board step.
  isHit = false;
  BaseBrick::Restore(number);
}

// --- Gate ---

void OpenCloseBrick::SetClosed(bool isClosed) {
  _isCloseInGame = isClosed;
  // On an inactive object the state still changes, and only the animation is skipped.
  if (ActiveInHierarchy()) _anim->Play(isClosed ? kClosedState : kOpenState);
}

void OpenCloseBrick::MoveDown(float y) {
  BaseBrick::MoveDown(y);
  SetClosed(!_isCloseInGame);
}

void OpenCloseBrick::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  // While the gate is closed, a hit goes through only with isByItem set; while it is open, all
  // hits do.
  if (!_isCloseInGame || isByItem) BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
}

// --- Immovable brick ---

void UnmoveableBrick::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  if (!IsImminuteDamage) BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
}

// --- Rescue ---

void RescueDeathBrick::DeActiveBrick() {
  SoundController::Instance->Play(KeySound::Three);
  RescueMapController::Instance->ActiveLoseAnim();
  // The lose animation has been started either way; the flag decides only whether this brick goes
  // too.
  if (isDeActiveBrick) DeActiveSoon();
}

void RescueKeyBrick::DeActiveBrick() {
  // ActiveKey raises the same signal but leaves the brick in place.
  Action();
  if (isDeActiveBrick) DeActiveSoon();
}

void RescueKeyBrick::ActiveNow() { RescueMapController::Instance->ActiveKey(); }

}  // namespace quindle
