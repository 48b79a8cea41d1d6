/*
 * Runs a turn of the gravity mode. Shoot saves the balls for an undo and starts ActiveBall, which
 * launches them one after another, while `_numberBall` counts those that are out. Once the launch
 * is over and the count is back at zero, IEFinishBall waits for the balls to reach the pile, drops
 * the bonus balls and asks the board to step; LoadNextBall then readies the next shot. `_canFire`,
 * `_turnIsOn` and `_finish` tell these phases apart, and StopTurn comes first wherever a turn is
 * cut short.
 */
#include "play/gravity/fire_point_gravity_controller.h"

#include <algorithm>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/show_direction.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "play/gravity/ball_gravity.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// Seconds.
constexpr float kLaunchSpacing = 0.2f;
constexpr float kFirstLoadTime = 0.03f;
constexpr float kLoadTime = 0.3f;
constexpr float kRecallTime = 0.6f;

float HeightOf(const Handle<BallGravity>& ball) { return ball->object().Position().y; }

}  // namespace

void FirePointGravityController::StartLevel(int numberBall) {
  StopTurn();
  TurnOffShow();
  DestroyBalls(_balls, _ballBonus);
  _backupBalls.clear();
  FirePointController::Instance->ClearLevel();

  _startPoint = _StartPoint->Position();
  for (int i = 0; i < numberBall; ++i) NewBall(_startPoint).ZeroVelo();
  if (!_balls.empty()) _balls.front()->SelectBall();
  _finish = false;
  _canFire = true;
}

// Leaves `_canFire` and `_finish` as they are, so a caller that lets play go on has to settle
// them.
void FirePointGravityController::StopTurn() {
  StopAllRoutines();
  CancelInvoke();
  _turnIsOn = _checkBallInit = false;
  _numberBall = 0;
}

BallGravity& FirePointGravityController::NewBall(Vec2 position) {
  Object& ball = _baseBall.Instantiate(&object(), Vec3(position, 0));
  return *_balls.emplace_back(ball.Require<BallGravity>());
}

void FirePointGravityController::SpawnBall(Vec3 position) {
  // Bonus balls are in both lists that TotalBall adds up: 46 balls, 4 of them bonus, give 46 + 4 =
  // 50 and reach the cap.
  if (TotalBall() >= kMostBalls) return;
  _backupBalls.emplace_back(NewBall(position))->BallActive({0, 1});
  ++_numberBall;
}

void FirePointGravityController::SpawnBallBonus() {
  if (TotalBall() >= kMostBalls) return;
  BallGravity& ball = *_ballBonus.emplace_back(NewBall(_startPoint));
  // It has missed the launch, and the turn ends only when every ball is in the pile.
  if (_turnIsOn) ball.GoHome();
}

// --- Aiming and shooting ---

void FirePointGravityController::ShowAim() {
  if (_direction == Vec2(0)) _direction = {1, 0};
  _showDirControl->ShowDirGravity(_startPoint, _direction);
}

// A press that has lost the plane, as it does when play is paused, shoots nothing.
void FirePointGravityController::TurnOffShow() {
  Launcher::TurnOffShow();
  _condirionFire = false;
}

void FirePointGravityController::Shoot() {
  if (IsReady()) {
    CancelInvoke();
    _backupBalls.clear();
    _finish = false;
    // The pile lies above the launcher, so a shot goes level or downward; with y at 0.1 nothing is
    // launched and the aim is taken down.
    if (_direction.y <= 0) {
      _canFire = false;
      _turnIsOn = true;
      for (const auto& ball : _balls) ball->SaveUndo();
      _fireCoroutine = StartRoutine(ActiveBall(_direction));
      GenFollowData::Instance->DontDown = false;
      AnnounceShot();
    }
  }
  TurnOffShow();
}

Routine FirePointGravityController::ActiveBall(Vec2 direction) {
  _checkBallInit = true;
  _numberBall = 0;
  // A copy, because SpawnBall can add to `_balls` while this routine waits, and a ball that
  // already flies must not be launched again.
  std::vector<Handle<BallGravity>> queue = _balls;
  std::ranges::stable_sort(queue, {}, HeightOf);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    BallGravity& ball = *queue[i];
    BringToFirePoint(ball, i == 0 ? kFirstLoadTime : kLoadTime,
                     [&ball, direction] { ball.BallActive(direction); });
    // Counted when it sets off for the launcher, not on arrival: the last of several balls needs
    // 0.3 seconds to arrive, but the loop ends after 0.2, and an uncounted ball would let the turn
    // end without it.
    ++_numberBall;
    co_await Seconds(kLaunchSpacing);
  }
  _checkBallInit = false;
  EndTurnIfOver();
}

void FirePointGravityController::BringToFirePoint(BallGravity& ball, float seconds,
                                                  Action onArrival) const {
  ball.ZeroVelo();
  tween::Kill(ball.object());
  tween::Move(ball.object(), Vec3(_startPoint, 0), seconds).OnComplete(std::move(onArrival));
}

void FirePointGravityController::CheckInfinity() {
  for (const auto& ball : _balls) {
    if (ball->isDisable() || ball->IsSelected()) continue;
    const bool isSlow = glm::length(ball->Rigid->velocity) < BallGravity::kSlowSpeed;
    ball->Rigid->AddImpulse(isSlow ? Vec2(0, 2) : Vec2(Random().Float(-1.2f, 1.2f), 0));
  }
}

// --- The end of a turn ---

void FirePointGravityController::FinishBall(Vec2 /*point*/) {
  --_numberBall;
  EndTurnIfOver();
}

// Checked by FinishBall and again at the end of the launch, as the first balls may be back before
// the last has left. `_pileWait` keeps a second wait from starting.
void FirePointGravityController::EndTurnIfOver() {
  if (_turnIsOn && _numberBall <= 0 && !_checkBallInit && !_pileWait.IsRunning())
    _pileWait = StartRoutine(IEFinishBall());
}

Routine FirePointGravityController::IEFinishBall() {
  co_await Until([this] {
    return std::ranges::all_of(_balls, [this](const Handle<BallGravity>& ball) {
      return ball->isDisable() && HeightOf(ball) > _startPoint.y;
    });
  });
  // Cleared before the step, because LoadNextBall does nothing while a turn is on.
  _turnIsOn = false;
  DestroyBalls(_ballBonus, _balls);
  GenFollowData::Instance->UpMapGen(Callback<>(this, &FirePointGravityController::LoadNextBall));
}

void FirePointGravityController::LoadNextBall() {
  // An undo has made the launcher ready in the meantime.
  if (_finish || _turnIsOn || _balls.empty()) return;
  _numberBall = 0;
  BallGravity& ball = **std::ranges::min_element(_balls, {}, HeightOf);
  BringToFirePoint(ball, kLoadTime, [this, &ball] {
    ball.SelectBall();
    _canFire = true;
  });
}

void FirePointGravityController::Undo() {
  StopTurn();
  DestroyBalls(_backupBalls, _balls);
  DestroyBalls(_ballBonus, _balls);
  for (const auto& ball : _balls) {
    if (!ball->isDisable() || HeightOf(ball) <= _startPoint.y) ball->GoHome();
    ball->Undo();
  }
  if (!_balls.empty() && std::ranges::none_of(_balls, &BallGravity::IsSelected)) {
    BallGravity& first = *_balls.front();
    BringToFirePoint(first, kLoadTime, [&first] { first.SelectBall(); });
  }
  GenFollowData::Instance->DontDown = true;
  // With `_finish` set, a LoadNextBall still due from the board's step returns at once; the next
  // Shoot clears it.
  _finish = _canFire = true;
}

void FirePointGravityController::BackAllBall() {
  // Between two turns the board is already stepping.
  if (_finish || (!_canFire && !_turnIsOn)) return;
  StopTurn();
  TurnOffShow();
  for (const auto& ball : _balls) ball->GoHome();
  _recall = StartRoutine(ActionWhenTurnBallFinish());
}

void FirePointGravityController::SendFlyingHome() {
  StopTurn();
  TurnOffShow();
  for (const auto& ball : _balls) {
    if (!ball->isDisable()) ball->GoHome();
  }
}

// Waits a fixed 0.6 seconds instead of watching the pile. `_finish` bars a second recall until the
// next shot or level.
Routine FirePointGravityController::ActionWhenTurnBallFinish() {
  _finish = true;
  co_await Seconds(kRecallTime);
  DestroyBalls(_ballBonus, _balls);
  _canFire = true;
  GenFollowData::Instance->UpMapGen({});
}

}  // namespace quindle
