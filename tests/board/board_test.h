// The fixture for tests that lay out a board of their own in the shipped scene.
#pragma once

#include <algorithm>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/level_data.h"
#include "play/play_ui.h"
#include "support/game_test.h"

namespace quindle {

class BoardTest : public GameTest {
 protected:
  // Row 1 starts at y = -5, three steps above the game-over line, and row 11 under the ceiling.
  struct Placed {
    int row, column, code, number = 0;
  };

  static LevelData Level(const std::vector<Placed>& bricks, int balls = 5) {
    int rows = 11;
    for (const Placed& brick : bricks) rows = std::max(rows, brick.row);
    LevelData level;
    level.StartBall = balls;
    for (int row = 0; row < rows; ++row) level.AddBlankRow(false);
    for (const auto& [row, column, code, number] : bricks) {
      level.rowIndex.at(rows - row).Column.at(column) = code;
      level.rowValue.at(rows - row).Column.at(column) = number;
    }
    return level;
  }

  // Starts a game of that mode, and the application if need be, and waits until it can be played.
  void Enter(Mode mode) {
    if (!game) StartAtMenu();
    Hub().currentMode = mode;
    ASSERT_TRUE(Hub().PlayGame(0));
    if (HasPreview(mode)) Screen().OpenPreview(false);
    Wait(1);
  }
  // Plays this board in place of the first level.
  void Play(const std::vector<Placed>& bricks, int balls = 5) {
    Enter(Mode::Normal);
    Board().LoadLevelData(Level(bricks, balls));
    Wait(0.55);
  }

  // 0.5 is straight up.
  void Shoot(float slide = 0.5f) {
    ASSERT_TRUE(game->WaitUntil([] { return Balls().IsReady() && Screen()._plane->ActiveSelf(); }));
    Balls().ChangeSlide(slide);
    Balls().Shoot();
    ASSERT_FALSE(Balls().CanFire());
  }
  void WaitForTurnEnd() {
    ASSERT_TRUE(game->WaitUntil([] { return Balls().IsReady() || Board().IsGameOver(); }, 120));
  }
  // Ends turns in which nothing was hit.
  void Step(int turns = 1) {
    for (int turn = 0; turn < turns; ++turn) {
      Board().DownMapGen();
      Wait(0.55);
    }
  }

  // The shown brick with that label, if any.
  static BaseBrick* At(int row, int column) {
    for (BaseBrick* brick : Board().AllBricks()) {
      if (brick->Row == row && brick->Column == column) return brick;
    }
    return nullptr;
  }
  // 0 for an empty cell.
  static int NumberAt(int row, int column) {
    return At(row, column) ? At(row, column)->Point() : 0;
  }
  static void Hit(int row, int column, int value = kLethalHit) {
    Handle(At(row, column))->TakeHit(value, false, false);
  }
  static Vec2 PlaceOf(const BaseBrick* brick) { return Handle(brick)->object().Position(); }

  static GenFollowData& Board() { return *GenFollowData::Instance; }
  static FirePointController& Balls() { return *FirePointController::Instance; }
  static PlayUI& Screen() { return *PlayUI::Instance; }
  static StatePlayPanel State() { return Screen().currentState(); }
  static int Score() { return GameController::Instance->Score(); }
};

}  // namespace quindle
