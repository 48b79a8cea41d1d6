/*
 * Counts down the moves or seconds of a Rescue game and brings it to a single outcome. Shoot
 * starts the limit with the first shot, and RunOutRescue starts the losing scene when it is used
 * up. DecideRescue fixes the result, BeginRescueEnd lets its ending through once, and a delayed
 * ActionWin or ActionLose closes the game.
 */
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

constexpr std::string_view kCountDownCall = "CountDownTime";

}  // namespace

void GenFollowData::Shoot() {
  if (CurrentMode() != Mode::Rescue) return;
  const bool isFirstShot = (isTurnCount || isTimeCount) && !std::exchange(isStartCount, true);
  if (isTurnCount) {
    if (isFirstShot) RescueMapController::Instance->StartAnim();
    if (move <= 0) return RunOutRescue();
    PlayUI::Instance->SetTurn(--move);
  } else if (isFirstShot) {
    CountDownTime();
    RescueMapController::Instance->StartAnim();
  }
}

bool GenFollowData::IsOutOfMoves() const {
  return CurrentMode() == Mode::Rescue && isTurnCount && move == 0;
}

void GenFollowData::CountDownTime() {
  // The first shot already takes a second: a limit of 30 shows 29 at once and runs out 29 seconds
  // later.
  PlayUI::Instance->SetCountDownTime(--time);
  if (time < 1) return RunOutRescue();
  Invoke(kCountDownCall, 1, [this] { CountDownTime(); });
}

void GenFollowData::StopCountDown() { CancelInvoke(kCountDownCall); }

// The scene plays the loss, and then calls ActionLoseRescue.
void GenFollowData::RunOutRescue() {
  if (IsGameOver()) return;
  // _phase stays Playing, so that ActionLoseRescue can still decide the outcome after the scene.
  __gameOver = true;
  RescueMapController::Instance->ActiveLoseAnim();
}

bool GenFollowData::DecideRescue(bool isWon) {
  if (_phase != Phase::Playing) return false;
  _phase = Phase::Ending;
  _isRescueWon = isWon;
  __gameOver = true;
  StopCountDown();
  FirePointController::Instance->BackAllBall();
  return true;
}

// Once, for the outcome that was decided.
bool GenFollowData::BeginRescueEnd(bool isWon) {
  DecideRescue(isWon);
  // The outcome may have been decided earlier, so only a matching call passes. The exchange comes
  // last, so a call for the other outcome does not use up the one ending.
  if (_phase != Phase::Ending || _isRescueWon != isWon || std::exchange(_isRescueEndDue, true))
    return false;
  PlayUI::Instance->DisableMouseInput();
  return true;
}

void GenFollowData::ActionWinRescue(float timeShowWin) {
  if (!BeginRescueEnd(true)) return;
  RescueMapController::Instance->LevelUp();
  Invoke(timeShowWin, [this] { ActionWin(); });
}

void GenFollowData::ActionLoseRescue(float timeShowLose) {
  if (BeginRescueEnd(false)) Invoke(timeShowLose, [this] { ActionLose(); });
}

void GenFollowData::ActionWin() {
  __gameOver = false;
  PlayUI::Instance->EnableMouseInput();
  Win();
}

// A lost level is recorded like a won one, and the Lose state takes over within the frame.
void GenFollowData::ActionLose() {
  ActionWin();
  // Win has set the phase to Over, so it does not become Lost, which CheckFinish would turn back
  // into Playing.
  ChangeStateGameOver();
}

}  // namespace quindle
