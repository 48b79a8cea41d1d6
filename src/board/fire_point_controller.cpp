/*
 * Runs a turn from the aim to the next step of the board, and keeps the stock of balls. Shoot
 * starts the Launch routine, FinishBall counts the landings, and EndTurnIfOver closes the turn
 * once the launch is over and no ball is in flight. BackAllBall and Undo end it through Recall
 * instead, which stops the launch, gathers the balls and leaves the rest to FinishRecall. Shoot
 * clears _canFire, and it stays clear until one of these two endings sets it again.
 */
#include "board/fire_point_controller.h"

#include "board/ball.h"
#include "board/board.h"
#include "board/show_direction.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// Seconds.
constexpr float kLaunchSpacing = 0.05f;
constexpr float kGatherTime = 0.5f;
// Longer than kGatherTime, so the balls have arrived before the board is told to go on.
constexpr float kRecallTime = 0.6f;

}  // namespace

void FirePointController::StartLevel(int numberBall) {
  ClearLevel();
  SetStartPoint(FindFirePoint());
  // SetStartPoint has just saved the previous level's point, which an undo must not return to.
  _saveStartPoint = _startPoint;
  for (int i = 0; i < numberBall; ++i) _balls.emplace_back(NewBall(_startPoint));

  StopAllRoutines();
  _finish = _checkBallInit = _setEndPointed = _useScroll = _condirionFire = false;
  _canFire = true;
  // A downward direction stands for no aim, since Shoot wants y above 0.
  _direction.y = -1;
  _numberBall = 0;
  if (!_balls.empty()) _showDirControl->_scaleBall = _balls.front()->object().LocalScale().x;
}

void FirePointController::ClearLevel() {
  DestroyBalls(_preBalls, _balls);
  // Bonus balls are in both lists, so destroying the stock also empties their handles in
  // _ballBonus, which are then erased.
  DestroyBalls(_balls, _ballBonus);
  CancelInvoke();
}

Vec2 FirePointController::FindFirePoint() const {
  if (const Object* line = _endLine ? _endLine.Get() : FindWithTag(kEndLineTag))
    return Vec2(line->Position()) + Vec2(0, 1.3f);
  const auto floor = Service<PhysicsWorld>().CircleCast(Vec2(0), 0, {0, -1}, 100);
  return floor ? floor->point + Vec2(0, 0.75f) : _startPoint;
}

void FirePointController::SetStartPoint(Vec2 point) {
  _saveStartPoint = std::exchange(_startPoint, point);
  Object& label = _textBall->object();
  // The label sits half a unit towards the middle: a point at x = 2 puts it at 1.5, one at -2 at
  // -1.5.
  label.SetPosition(Vec2(point.x + (point.x < 0 ? 0.5f : -0.5f), label.Position().y));
}

std::string FirePointController::LabelFor(int balls) const {
  return balls > 0 ? "x" + std::to_string(balls) : "x";
}

Ball& FirePointController::NewBall(Vec2 position) {
  auto& ball = _baseBall.Instantiate(&object(), Vec3(position, 0)).Require<Ball>();
  ball.UpdateBall();
  return ball;
}

// --- Aiming and shooting ---

void FirePointController::ChangeSlide(float scrollValue) {
  if (!IsReady()) return;
  _useScroll = true;
  // The slider runs from 170 degrees at 0 through 90 in the middle to 10 at 1.
  _direction = DirectionAt((1 - scrollValue) * 160 + 10);
  ShowAim();
}

void FirePointController::ShowAim() {
  const float angle = AngleOf(_direction);
  if (angle <= 0 || angle >= 180) {
    // dirShow may still be set from an earlier frame, so it is this direction that keeps a release
    // from shooting.
    _direction = {0, -1};
    return _showDirControl->CancelShow();
  }
  _direction = DirectionAt(glm::clamp(angle, limitAngle, 180 - limitAngle));
  _showDirControl->ShowDir(_startPoint, _direction);
  dirShow = true;
}

void FirePointController::TurnOffShow() {
  Launcher::TurnOffShow();
  dirShow = false;
}

void FirePointController::Shoot() {
  if (IsReady()) {
    CancelInvoke();
    _finish = false;
    if (_direction.y > 0 && dirShow && PlayUI::Instance->_plane->ActiveSelf()) {
      _canFire = false;
      _saveStartPoint = _startPoint;
      _fireCoroutine = StartRoutine(Launch(_startPoint, _direction));
      GenFollowData::Instance->Shoot();
      AnnounceShot();
    }
  }
  // Comes after the check above, which reads the dirShow that this clears. It also runs when
  // nothing was shot.
  TurnOffShow();
  _useScroll = _condirionFire = false;
}

// Every ball leaves from `origin`, also when the first has landed elsewhere in the meantime.
Routine FirePointController::Launch(Vec2 origin, Vec2 direction) {
  _setEndPointed = _checkBallInit = true;
  for (const auto& ball : _balls) ball->SetActive(false);
  // Gained balls may join the stock while it is being launched.
  for (std::size_t i = 0; i < _balls.size(); ++i) {
    Ball& ball = *_balls[i];
    tween::Kill(ball.object());
    ball.object().SetPosition(origin);
    ball.BallActive(direction);
    ++_numberBall;
    co_await Seconds(kLaunchSpacing);
  }
  _checkBallInit = false;
  // The last ball may land during the final wait, when _checkBallInit still held the end of the
  // turn back.
  EndTurnIfOver();
}

void FirePointController::CheckInfinity() {
  for (const auto& ball : _balls) {
    Vec2& velocity = ball->Rigid->velocity;
    const Vec2 way = Normalized(velocity);
    if (way == Vec2(0)) continue;
    // A nearly level ball is pushed down; any other gets a small sideways push, so (0, -10)
    // becomes (0.3, -10).
    velocity += std::abs(velocity.y) < 1 ? Vec2(0, -2.5f) : 0.3f * Vec2(-way.y, way.x);
    // Otherwise the next bounce would undo the nudge, and a gently rising ball would never land.
    ball->Direction = Normalized(velocity);
  }
}

// --- The end of a turn ---

void FirePointController::FinishBall(Vec2 point) {
  --_numberBall;
  // Only the first landing of a shot moves the fire point, and only sideways.
  if (std::exchange(_setEndPointed, false)) SetStartPoint({point.x, _startPoint.y});
  EndTurnIfOver();
}

void FirePointController::EndTurnIfOver() {
  if (_canFire || _numberBall != 0 || _checkBallInit) return;
  // Gained balls must join the stock first, so that the loop below gathers them too.
  TakeInGainedBalls();
  DestroyBalls(_ballBonus, _balls);
  // A ball that was gained early in the turn is waiting at the old fire point.
  for (const auto& ball : _balls) {
    if (!tween::IsTweening(ball->object()) && Vec2(ball->object().Position()) != _startPoint)
      MoveToFirePoint(*ball, kGatherTime);
  }
  GenFollowData::Instance->DownMapGen(Callback<>(this, [this] {
    _numberBall = 0;
    // Set in the callback, so no shot can start before the board has finished its step.
    _canFire = true;
  }));
}

void FirePointController::BackAllBall() { Recall(false); }

void FirePointController::Recall(bool keepsBonus) {
  if (_finish) return;
  _fireCoroutine.Stop();
  // The stopped routine can no longer clear this itself, and EndTurnIfOver would wait for it in
  // vain.
  _checkBallInit = false;
  TurnOffShow();
  TakeInGainedBalls();
  for (const auto& ball : _balls) {
    ball->ZeroVelo();
    MoveToFirePoint(*ball, kGatherTime);
  }
  _recall = StartRoutine(FinishRecall(keepsBonus));
  CancelInvoke();
}

Routine FirePointController::FinishRecall(bool keepsBonus) {
  _finish = true;
  co_await Seconds(kRecallTime);
  if (!keepsBonus) DestroyBalls(_ballBonus, _balls);
  _direction.y = -1;
  _numberBall = 0;
  _canFire = true;
  GenFollowData::Instance->DownMapGen({});
}

void FirePointController::MoveToFirePoint(Ball& ball, float seconds) const {
  tween::Kill(ball.object());
  tween::Move(ball.object(), Vec3(_startPoint, 0), seconds);
}

// --- The stock ---

void FirePointController::BonusBall(int _numberRnd) {
  const int count = _numberRnd > 0 ? _numberRnd : Random().Int(10, 30);
  // The same handle goes into both lists, so the bonus balls can later be destroyed and dropped
  // from the stock together.
  for (int i = 0; i < count; ++i) _balls.push_back(_ballBonus.emplace_back(NewBall(_startPoint)));
}

void FirePointController::SpawnBall(Vec2 pos) {
  Object& ball = _preBalls.emplace_back(NewBall(pos))->object();
  tween::MoveY(ball, _startPoint.y, 0.5f).OnComplete([this, &ball] {
    // The fire point is read again for this second leg, as it may have moved during the first. The
    // arrival takes in every gained ball, not just this one.
    tween::Move(ball, Vec3(_startPoint, 0), 0.2f).OnComplete([this] { TakeInGainedBalls(); });
  });
}

void FirePointController::TakeInGainedBalls() {
  for (const auto& ball : std::exchange(_preBalls, {})) {
    MoveToFirePoint(*ball, kGatherTime);
    _balls.push_back(ball);
  }
}

void FirePointController::RemoveSpawnBall(int undoTotalBalls) {
  // With 12 balls and a target of 10, the last two go to _preBalls and are destroyed along with
  // the gained ones.
  for (; TotalBall() > std::max(undoTotalBalls, 0); _balls.pop_back())
    _preBalls.push_back(_balls.back());
  DestroyBalls(_preBalls, _ballBonus);
  // A ball won before the shot that had not arrived by the undo is still owed.
  while (TotalBall() < undoTotalBalls) _balls.emplace_back(NewBall(_startPoint));
  _numberBall = 0;
}

void FirePointController::Undo() {
  // Done before Recall, which would otherwise take the gained balls into the stock.
  DestroyBalls(_preBalls, _balls);
  GenFollowData::Instance->DontDown = true;
  SetStartPoint(_saveStartPoint);
  // A recall that is already running is gathering the balls at the wrong place, so it starts anew.
  if (_recall.IsRunning()) {
    _recall.Stop();
    // Recall returns at once while this is set.
    _finish = false;
  }
  // The bonus balls stay for the shot that the undo gives back.
  Recall(true);
}

void FirePointController::UpdateBalls() {
  for (const auto& ball : _balls) ball->UpdateBall();
  for (const auto& ball : _preBalls) ball->UpdateBall();
}

}  // namespace quindle
