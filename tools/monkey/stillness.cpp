#include "monkey/stillness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/brick.h"
#include "core/game_controller.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "core/popup.h"
#include "engine/input.h"
#include "engine/physics/collider.h"
#include "menus/ui_manager.h"
#include "monkey/trail.h"
#include "platform/ad_presenter.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// A frame may end with something newly on top that stops the clock only from the next one.
constexpr int kFramesToSettle = 2;
// A popup opens by growing to its full size.
constexpr float kOpenScale = 0.999f;

int Thousandths(float value) { return static_cast<int>(std::lround(value * 1000)); }

// What keeps the player from the game; empty when nothing does. The shop is opened between turns,
// and runs at the game's pace.
std::string StillBy() {
  if (!UIManager::Instance || !UIManager::Instance->IsPlayScene() || !PlayUI::Instance) return {};
  const StatePlayPanel state = PlayUI::Instance->currentState();
  if (state == StatePlayPanel::Pause) return "paused";
  if (state != StatePlayPanel::Play) return {};
  if (AdPresenter::Instance && AdPresenter::Instance->IsCardShown()) return "under an ad";
  if (DotLoadingEffect::Instance && DotLoadingEffect::Instance->loading->ActiveSelf()) {
    return "under the loading dots";
  }
  // One that is closing takes no more presses, and lets them through to the game; so does one
  // that has not yet grown to its size, and has no backdrop up yet.
  const Object* shop = UIManager::Instance->Shop.Get();
  for (const Object* popup : FindAllWithTag(kPopupTag)) {
    const auto* animation = popup->Get<PopupAnimation>();
    const bool isUp = animation && animation->IsOpen() && popup->LocalScale().x >= kOpenScale;
    if (popup != shop && (!animation || isUp)) return "under " + popup->Name();
  }
  return {};
}

}  // namespace

Stillness::Look Stillness::Take() {
  const GenFollowData& board = *GenFollowData::Instance;
  Look look{.epoch = board.Epoch(),
            .isOver = board.IsGameOver(),
            .score = GameController::Instance->Score(),
            .secondsLeft = board.time,
            .movesLeft = board.move};
  for (const BaseBrick* brick : board.AllBricks()) {
    const Vec3 at = brick->object().Position();
    look.bricks.emplace_back(brick->Row, brick->Column, brick->Point(), Thousandths(at.x),
                             Thousandths(at.y));
  }
  for (const Body* ball : GameMaster::Instance->_objectInGame->GetAllInChildren<Body>()) {
    if (!ball->IsShown()) continue;
    const Vec3 at = ball->object().Position();
    look.balls.emplace_back(Thousandths(at.x), Thousandths(at.y));
  }
  std::ranges::sort(look.balls);
  return look;
}

std::string Stillness::Differences(const Look& before, const Look& after) {
  std::string said;
  const auto note = [&](bool differs, std::string_view what, auto was, auto is) {
    if (differs) said += fmt::format(", {} {} then {}", what, was, is);
  };
  note(before.isOver != after.isOver, "game over", before.isOver, after.isOver);
  note(before.score != after.score, "score", before.score, after.score);
  note(before.secondsLeft != after.secondsLeft, "seconds left", before.secondsLeft,
       after.secondsLeft);
  note(before.movesLeft != after.movesLeft, "moves left", before.movesLeft, after.movesLeft);
  note(before.bricks != after.bricks, "bricks", before.bricks.size(), after.bricks.size());
  note(before.balls != after.balls, "shown balls", before.balls.size(), after.balls.size());
  return said;
}

void Stillness::Check() {
  const std::string stillBy = StillBy();
  const bool hasSettled = _last && _stillFrames >= kFramesToSettle;
  if (stillBy.empty()) {
    const bool isEnded = UIManager::Instance->IsPlayScene() &&
                         PlayUI::Instance->currentState() >= StatePlayPanel::Win;
    if (hasSettled && isEnded && GenFollowData::Instance->Epoch() == _last->epoch) {
      const bool isWon = PlayUI::Instance->currentState() == StatePlayPanel::Win;
      throw Finding(fmt::format("a game is {} while {}", isWon ? "won" : "lost", _stillBy));
    }
    _last.reset();
    _stillFrames = 0;
    return;
  }
  Look look = Take();
  const bool isSameGame = _last && look.epoch == _last->epoch;
  // A drag begun before a popup opened by itself may end under it, and shoot.
  const bool isPlayersOwn = Input::PointerReleased();
  if (hasSettled && isSameGame && !isPlayersOwn && look != *_last) {
    throw Finding(fmt::format("the game moves on while {}{}", stillBy, Differences(*_last, look)));
  }
  _stillFrames = isSameGame ? std::min(_stillFrames + 1, kFramesToSettle) : 1;
  _last = std::move(look);
  _stillBy = stillBy;
}

}  // namespace quindle
