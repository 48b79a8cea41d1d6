#include <algorithm>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/simple_bricks.h"
#include "core/game_master.h"
#include "core/local_count_down.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "play/function_button.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

constexpr std::string_view kSettleCall = "SettleClearedBoard";

// A scoring brick that is still there when a turn ends loses the game.
bool IsOnLine(const BaseBrick& brick, bool isDown) {
  constexpr float kRounding = 0.001f;
  return brick.IsStanding() &&
         (isDown ? brick.RestY() <= -8 + kRounding : brick.RestY() >= 1 - kRounding);
}

void HoldPauseButton() {
  constexpr std::string_view kCall = "EnablePause";
  Button& pause = *PlayUI::Instance->btnPause;
  pause.interactable = false;
  pause.CancelInvoke(kCall);
  const auto enable = [&pause] { pause.interactable = true; };
  pause.Invoke(kCall, 1, enable, Clock::Real);
}

}  // namespace

// --- A cleared board ---

void GenFollowData::OnFirstFrame() { OnApplicationPause(false); }

void GenFollowData::OnApplicationPause(bool isPaused) {
  GameController::SetListening(this, &GenFollowData::ChangeScore, !isPaused);
}

bool GenFollowData::HasScoringBrick() const {
  return std::ranges::any_of(_mapGen, [](const Handle<BaseBrick>& brick) {
    return brick->CalculateScore && brick->ActiveSelf();
  });
}

// A step that is under way ends in a finish check of its own.
void GenFollowData::ChangeScore() {
  if (CurrentMode() == Mode::Gravity || !CanShoot() || HasScoringBrick()) return;
  if (_isTurnOpen) {
    FirePointController::Instance->BackAllBall();
  } else if (!IsInvoking(kSettleCall)) {
    Invoke(kSettleCall, 0.6f, [this] { SettleClearedBoard(); });
  }
}

// Between turns there is no ball to call back, and so no recall that would bring the step.
void GenFollowData::SettleClearedBoard() {
  if (CanShoot() && !_isTurnOpen && !HasScoringBrick()) DownMapGen();
}

// --- The step ---

void GenFollowData::DownMapGen(Action whenReady) {
  if (!BeginStep(whenReady, true)) return;
  const Mode mode = CurrentMode();
  const bool isUndoneTurn = std::exchange(undoFunc, false);
  if (mode == Mode::Classic && !isUndoForGen) AddOneRow();
  if (mode == Mode::_100Ball && !isUndoneTurn) {
    GameOver();
    PlayUI::Instance->ChangeState(StatePlayPanel::Win);
    return RecordFinish();
  }

  PlayUI::Instance->HoldFooter();
  const bool isLost = ReachesLine(true) && !isUndoneTurn;
  // The blocks of an undone turn stand for the turn that is given back.
  if (!isUndoneTurn) HideBonusBricks();
  if (IsOutOfMoves()) return RunOutRescue();
  if (mode == Mode::Rescue) DontDown = true;
  if (!std::exchange(DontDown, false)) {
    ++countRowForItemRay;
    MoveBricks(true);
    HoldPauseButton();
  }
  if (isLost) GameOver();
  EndStep(std::move(whenReady), true);
}

void GenFollowData::UpMapGen(Action whenReady) {
  if (!BeginStep(whenReady, false)) return;
  PlayUI::Instance->HoldFooter();
  const bool isLost = ReachesLine(false);
  HideBonusBricks();
  if (!std::exchange(DontDown, false)) MoveBricks(false);
  lastInit.clear();
  AddOneRowGravity(false);
  if (isLost) GameOver();
  EndStep(std::move(whenReady), false);
}

// A second request for the same turn only waits for the step that is under way, and a turn
// whose bricks are still landing is judged once they have landed.
bool GenFollowData::BeginStep(Action& whenReady, bool isDown) {
  if (IsGameOver()) return false;
  if (std::exchange(_isTurnOpen, false)) Log::Info("Turn over");
  if (!_isStepping && !IsLanding()) return true;
  if (whenReady) _whenReady = std::move(whenReady);
  if (!_isStepping) {
    _isStepping = true;
    PlayUI::Instance->HoldFooter();
    StartRoutine(StepWhenLanded(isDown));
  }
  return false;
}

Routine GenFollowData::StepWhenLanded(bool isDown) {
  co_await Until([this] { return !IsLanding(); });
  _isStepping = false;
  Action whenReady = std::exchange(_whenReady, {});
  if (isDown) {
    DownMapGen(std::move(whenReady));
  } else {
    UpMapGen(std::move(whenReady));
  }
}

// What was still to land will do nothing now, so nothing waits for it.
void GenFollowData::CallOffLandings() {
  ++_epoch;
  _landing = std::make_shared<const int>();
}

// Also collects the extra balls that have come this far.
bool GenFollowData::ReachesLine(bool isDown) {
  bool reaches = false;
  ForEachBrick([&](BaseBrick& brick) {
    if (!IsOnLine(brick, isDown)) return;
    if (brick.CalculateScore) {
      reaches = true;
    } else if (dynamic_cast<AddBall*>(&brick)) {
      brick.TakeHit(1, false, false);
    }
  });
  return reaches;
}

void GenFollowData::HideBonusBricks() {
  for (const Handle<BaseBrick>& brick : std::exchange(_bonusBricks, {})) brick->object().Destroy();
}

void GenFollowData::MoveBricks(bool isDown) {
  whenFinish();
  if (!_listBlockDontMove.empty()) {
    // From the bottom up, so that a whole stack is caught whatever the order it was made in.
    std::vector<BaseBrick*> bricks = StandingBricks();
    std::ranges::stable_sort(bricks, {}, &BaseBrick::Row);
    for (BaseBrick* brick : bricks) {
      if (CheckBlock(brick->Row, brick->Column)) Block(*brick);
    }
  }
  for (const Handle<BaseBrick>& brick : _mapGen) {
    if (CheckBlock(brick->Row, brick->Column)) continue;
    if (isDown) {
      brick->MoveDown(_grid.cell.y);
    } else {
      brick->MoveUp();
    }
  }
  IncreaseBlock();
  ShowBrickBlocked();
}

void GenFollowData::EndStep(Action whenReady, bool isDown) {
  whenFinish.Clear();
  _whenReady = std::move(whenReady);
  _isStepping = true;
  StartRoutine(FinishLevel(isDown));
}

// The pause lets the bricks finish sliding before the next row appears.
Routine GenFollowData::FinishLevel(bool isDown) {
  co_await Seconds(_timeDown);
  _isStepping = false;
  GenerateOneRow();
  CheckFinish(std::exchange(_whenReady, {}), isDown);
  PlayUI::Instance->_functionButton->CheckButtons();
}

// --- The end of a game ---

void GenFollowData::CheckFinish(Action notFinish, bool isDown) {
  if (_phase == Phase::Lost) _phase = Phase::Playing;
  if (_phase != Phase::Playing) return;
  const Mode mode = CurrentMode();
  ShowDanger(isDown && mode != Mode::Gravity);
  const auto playOn = [&] {
    GameController::Instance->ResetBlock();
    if (notFinish) notFinish();
    if (!_isTurnOpen && CanShoot()) PlayUI::Instance->ReleaseFooter();
  };
  if (HasScoringBrick() || __gameOver) return playOn();
  // The recall or the step that is under way will come back here.
  if (_isTurnOpen || _isStepping) return;

  std::exchange(whenFinish, {})();
  if (mode == Mode::Gravity) {
    saveMap.clear();
    UpMapGen(std::move(notFinish));
  } else if (_currentRow <= LevelRows() && !CheckCanGen()) {
    DownMapGen();
    playOn();
  } else if (mode == Mode::Classic) {
    DownMapGen(std::move(notFinish));
  } else {
    Win();
  }
}

void GenFollowData::ShowDanger(bool isDown) {
  bool isClose = false;
  ForEachBrick(
      [&](BaseBrick& brick) { isClose |= brick.CalculateScore && IsOnLine(brick, isDown); });
  for (const Handle<Object>& marker : isDown ? _closeOver : _closeOverGravity) {
    marker->SetActive(isClose);
  }
  if (isClose) SoundController::Instance->Play(KeySound::Six);
}

void GenFollowData::TurnOffWarn() {
  for (const auto* markers : {&_closeOver, &_closeOverGravity}) {
    for (const Handle<Object>& marker : *markers) marker->SetActive(false);
  }
}

// The play screen goes first, so that it sees the progress as it was before this level.
void GenFollowData::Win() {
  _phase = Phase::Over;
  StopCountDown();
  PlayUI::Instance->ChangeState(StatePlayPanel::Win);
  RecordFinish();
}

void GenFollowData::RecordFinish() const {
  GameMaster::Instance->FinishLevel(currentLevel, GameController::Instance->CheckStar());
}

void GenFollowData::GameOver() {
  __gameOver = true;
  Log::Info("Game over");
  // A lost game stands still until the player decides: nothing that is still in the air scores.
  if (CurrentMode() == Mode::Gravity) {
    FirePointGravityController::Instance->SendFlyingHome();
  } else {
    FirePointController::Instance->BackAllBall();
  }
  Invoke(1, [this] { ChangeStateGameOver(); });
}

void GenFollowData::ChangeStateGameOver() {
  __gameOver = false;
  if (_phase == Phase::Playing) _phase = Phase::Lost;
  StopCountDown();
  PlayUI::Instance->ChangeState(StatePlayPanel::Lose);
  // Else the countdown would keep the offer locked, and bring the bonus back at the next start.
  if (std::exchange(IsBonus, false) && bonusCountDown) bonusCountDown->StopImmediately();
}

}  // namespace quindle
