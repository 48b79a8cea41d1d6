/*
 * Check compares each decided frame with the one before it. Take gathers the score, rubies, items
 * and bricks into a Look, and Check throws a Finding if the new Look shows a change that a decided
 * game must not make. The epoch and state tell whether the two Looks belong together, and an
 * undecided frame drops the stored one.
 */
#include "monkey/decided.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/board.h"
#include "board/brick.h"
#include "core/game_controller.h"
#include "core/game_master.h"
#include "menus/ui_manager.h"
#include "monkey/trail.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {

bool DecidedGame::IsDecided() {
  if (!UIManager::Instance || !UIManager::Instance->IsPlayScene() || !PlayUI::Instance)
    return false;
  const bool isRescueChosen = GameMaster::Instance->currentMode == Mode::Rescue &&
                              RescueMapController::Instance &&
                              RescueMapController::Instance->IsDecided();
  return GenFollowData::Instance->IsGameOver() || isRescueChosen;
}

// Needs IsDecided to have answered true in this frame, as it uses PlayUI without a check of its
// own.
DecidedGame::Look DecidedGame::Take() {
  GameMaster& hub = *GameMaster::Instance;
  Look look{.epoch = GenFollowData::Instance->Epoch(),
            .state = static_cast<int>(PlayUI::Instance->currentState()),
            .score = GameController::Instance->Score(),
            .rubies = hub.Gem(),
            .items = hub.GetData().Items,
            .isLanding = GenFollowData::Instance->IsLanding()};
  GenFollowData::Instance->ForEachBrick([&](const BaseBrick& brick) {
    look.bricks.emplace_back(brick.Row, brick.Column, brick.Point());
  });
  // std::ranges::includes in Check needs both lists sorted.
  std::ranges::sort(look.bricks);
  return look;
}

void DecidedGame::Check() {
  if (!IsDecided()) return _last.reset();
  Look look = Take();
  const std::string where = fmt::format("{} in {}", NameOf(PlayUI::Instance->currentState()),
                                        NameOf(GameMaster::Instance->currentMode));
  // A help also starts another story, as an undo does, and so it is looked for first. What the
  // shop sells is no help of the game under it.
  const bool isShopping = UIManager::Instance->Shop->ActiveSelf();
  // Gains pass and losses count: items {2, 0, 1} after {2, 1, 1} are spent, since 0 is less than
  // 1. Lists of different length count as spent too. The epoch is left out of this test.
  const bool isSpent =
      _last && look.state == _last->state &&
      (look.rubies < _last->rubies ||
       !std::ranges::equal(look.items, _last->items, std::ranges::greater_equal{}));
  if (isSpent && !isShopping) {
    throw Finding(fmt::format("a decided game still sells a help, {} rubies then {} ({})",
                              _last->rubies, look.rubies, where));
  }
  const bool isSameStory = _last && look.epoch == _last->epoch && look.state == _last->state &&
                           !look.isLanding && !_last->isLanding;
  if (isSameStory && look.score != _last->score) {
    throw Finding(fmt::format("a decided game changes its score, {} then {} ({})", _last->score,
                              look.score, where));
  }
  // Each earlier brick must still be there with its number: (3, 2, 5) turning into (3, 2, 4) is
  // caught, while added bricks pass.
  if (isSameStory && !std::ranges::includes(look.bricks, _last->bricks)) {
    throw Finding(fmt::format("a brick breaks or loses a point in a decided game ({})", where));
  }
  // Stored while shopping too, so what was spent in the shop is not held against the game once it
  // closes.
  _last = std::move(look);
}

}  // namespace quindle
