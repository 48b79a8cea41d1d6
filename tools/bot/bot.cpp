/*
 * Plays by turns through the Driver: PlayToEnd waits until a shot is possible, lets ShotPlanner
 * judge a spread of angles, and drags and releases towards the chosen one. The state of the game
 * is read from the play scene's singletons, so the turn methods need that scene to be running.
 * Gravity mode has its own launcher and shoots downwards.
 */
#include "bot/bot.h"

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "bot/shot_planner.h"
#include "core/game_master.h"
#include "engine/render/camera.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// Seconds.
constexpr double kLongestTurn = 120;
constexpr double kPopupCloses = 0.4;
// Degrees from the horizontal. Flatter shots are slow and seldom better.
constexpr float kFlattestShot = 8;
// World units from the fire point to the finger.
constexpr float kReach = 4;

bool IsGravity() { return GameMaster::Instance->currentMode == Mode::Gravity; }

}  // namespace

const Launcher& Bot::CurrentLauncher() {
  if (IsGravity()) return *FirePointGravityController::Instance;
  return *FirePointController::Instance;
}

// 100 balls passes through Win on its way to Lose.
bool Bot::HasEnded() {
  // Lose ends the game in any case, but Win does so only while __gameOver is unset.
  const StatePlayPanel state = PlayUI::Instance->currentState();
  return state == StatePlayPanel::Lose ||
         (state == StatePlayPanel::Win && !GenFollowData::Instance->__gameOver);
}

void Bot::ClosePopups() {
  // An ad is closed by its own button before Back is tried on popups. The limit of eight rounds
  // keeps one that reopens from holding the bot forever.
  for (int tries = 0; tries < 8; ++tries) {
    if (!_game.Tap("CloseAd")) {
      if (!AnyWithTag(kPopupTag)) return;
      _game.Back();
    }
    _game.Wait(kPopupCloses);
  }
}

bool Bot::StartLevel(int number) {
  ClosePopups();
  return _game.Tap("Level" + std::to_string(number)) && WaitForTurn();
}

bool Bot::StartMode(Mode mode) {
  ClosePopups();
  if (!_game.Tap("OpenModePopup")) return false;
  _game.Wait(kPopupCloses);
  const char* button = mode == Mode::Gravity   ? "ModeGravity"
                       : mode == Mode::Classic ? "ModeClassic"
                                               : "Mode100Ball";
  return _game.Tap(button) && WaitForTurn();
}

bool Bot::CanShoot() {
  const PlayUI& screen = *PlayUI::Instance;
  return !screen.PreviewIsShow() && screen._plane->ActiveSelf() && CurrentLauncher().IsShown() &&
         CurrentLauncher().IsReady();
}

bool Bot::WaitForTurn() {
  const PlayUI& screen = *PlayUI::Instance;
  for (int tries = 0; tries < 8 && screen.PreviewIsShow(); ++tries) {
    _game.Tap("PlayPreview");
    _game.Wait(kPopupCloses);
  }
  // The wait also succeeds when the game ends, so the end is checked once more to tell it from a
  // turn.
  return _game.WaitUntil([] { return HasEnded() || CanShoot(); }, kLongestTurn) && !HasEnded();
}

Vec2 Bot::ChooseShot(Skill skill) {
  ShotPlanner planner;
  // With 48 angles each gets a slice of (180 - 16) / 48, about 3.4 degrees. One random angle is
  // taken from each slice, so together they span 8 to 172 degrees and differ between attempts.
  const float spacing = (180 - 2 * kFlattestShot) / static_cast<float>(angles);
  Vec2 choice(0);
  float bestValue = 0;
  for (int i = 0; i < angles; ++i) {
    const float angle = kFlattestShot + spacing * (static_cast<float>(i) + _random.Float(0, 1));
    const Vec2 direction = DirectionAt(IsGravity() ? -angle : angle);
    // Of equal shots the steepest is over soonest.
    const float value = planner.Judge(direction) * (skill == Skill::Best ? 1.f : -1.f) +
                        0.01f * std::abs(direction.y);
    // The first shot is taken whatever its value, since values for Worst can all be below the
    // initial 0. Worst flips the sign of the judgement but not of the small bonus for steepness,
    // so ties go to the steeper shot for both skills.
    if (i == 0 || value > bestValue) choice = direction, bestValue = value;
  }
  return choice;
}

void Bot::Aim(Vec2 direction) {
  const Vec2 firePoint = CurrentLauncher().StartPoint();
  const auto onScreen = [](Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); };
  // The press lands where no control is; the drag may then go anywhere.
  _game.Press(onScreen({0, -2}));
  _game.Move(onScreen(firePoint + direction * kReach));
}

void Bot::Shoot(Vec2 direction) {
  Aim(direction);
  _game.Release();
}

GameResult Bot::PlayToEnd(Skill skill, int mostTurns) {
  GameResult result;
  const double start = Time::Now();
  // A turn is counted only once its shot is released. The loop also stops when WaitForTurn gives
  // up.
  for (; result.turns < mostTurns && WaitForTurn(); ++result.turns) Shoot(ChooseShot(skill));

  const GameController& keeper = *GameController::Instance;
  result.seconds = Time::Now() - start;
  result.score = keeper.Score();
  // Leaves the outcome as Stuck when the turn limit or a wait ended the loop, with score and time
  // already filled in.
  if (!HasEnded()) return result;
  const bool isWon = PlayUI::Instance->currentState() == StatePlayPanel::Win;
  result.outcome = isWon ? GameResult::Outcome::Won : GameResult::Outcome::Lost;
  // CheckStar counts from 0, so a result of 2 means three stars.
  result.stars = isWon ? keeper.CheckStar() + 1 : 0;
  return result;
}

}  // namespace quindle
