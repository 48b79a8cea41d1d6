/*
 * Checks how games are started, ended and recorded across the modes. The first tests call the hub
 * directly to see which levels open and what is saved. The trip map and rescue tests hand a map to
 * its controller before entering the mode, because the game is built from it on entry.
 */
#include "board/board_test.h"
#include "board/map_loaders.h"
#include "menus/ui_manager.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

using LevelFlow = BoardTest;

TEST_F(LevelFlow, RefusesLockedAndMissingLevelsAndEndsAfterTheLast) {
  StartAtMenu(WithLevelsWon(2));
  EXPECT_FALSE(Hub().PlayGame(-1)) << "there is nothing to replay yet";
  // With levels 0 and 1 won, level 2 is the next one open and 3 is still locked.
  EXPECT_FALSE(Hub().PlayGame(3));
  EXPECT_EQ(Hub().CurrentLevel(), -1);

  const int levels = Board().MaxLevelNormal();
  Hub().GetData().Stars.assign(levels, 1);
  EXPECT_FALSE(Hub().PlayGame(levels));
  ASSERT_TRUE(Hub().PlayGame(levels - 1));
  EXPECT_TRUE(UIManager::Instance->IsPlayScene());
  Hub().PlayNextLevel();
  EXPECT_FALSE(UIManager::Instance->IsPlayScene());
}

TEST_F(LevelFlow, StarsAndBestScoresAreOnlyRaised) {
  StartAtMenu(WithLevelsWon(2, 2));
  // The second argument counts from 0, so 1 stands for two stars. Level 2 is added with 2 stars,
  // level 0 keeps its 2 against a new 1, and level 1 rises to 3: 2 + 3 + 2 = 7.
  Hub().FinishLevel(2, 1);
  Hub().FinishLevel(0, 0);
  Hub().FinishLevel(1, 2);
  EXPECT_EQ(Saved().Stars, (std::vector{2, 3, 2}));
  EXPECT_EQ(Saved().TotalStars, 7);

  GetMapData::Instance->SelectLevel(4);
  Hub().currentMode = Mode::NewMaps;
  // In this mode the stars go to the selected level 4, not to the 0 passed here, and the levels
  // before it are filled with 0.
  Hub().FinishLevel(0, 1);
  EXPECT_EQ(Saved().StarsRed, (std::vector{0, 0, 0, 0, 2}));

  for (const int score : {300, 200}) {
    Enter(Mode::Classic);
    GameController::Instance->SetScore(score);
    Hub().EndPlay();
    EXPECT_EQ(Saved().HighScoreClassic, 300);
  }
}

TEST_F(LevelFlow, ATripMapIsShownWholeAndStepsByItsOwnCell) {
  StartAtMenu();
  LevelData map = Level({{6, 0, 32, 9}, {20, 0, 35, 9}});
  for (Row& row : map.rowIndex) row.Column.resize(22);
  GetMapData::Instance->SetCurrentData(map);
  Board().IsBonus = true;
  Enter(Mode::NewMaps);
  // The map itself asks for 5 balls.
  EXPECT_EQ(Balls().TotalBall(), 60);
  EXPECT_EQ(At(6, 0)->CoupleColor.ColorTo, Color::Bytes(193, 25, 25));
  EXPECT_EQ(At(20, 0)->object().LocalScale(), Vec3(0.45f));
  Step();
  EXPECT_EQ(PlaceOf(At(6, 0)), Vec2(-5, -7));
  // Fourteen rows lie between the two bricks and only 7 units, so a cell is 0.5 high here.
  EXPECT_EQ(PlaceOf(At(20, 0)), Vec2(-5, 0));
}

class RescueLimits : public BoardTest {
 protected:
  void PlayWith(RecueMode limit) {
    // The controllers that are changed below exist only once the application runs.
    StartAtMenu();
    GameController::Instance->rescueConfig.listLevelData = {limit};
    LevelData& map = RescueMapController::Instance->data =
        Level({{9, 2, 25, 99}, {9, 3, 26, 99}}, 1);
    for (Row& row : map.rowIndex) row.Column.resize(25);
    Enter(Mode::Rescue);
  }
  bool Reaches(StatePlayPanel state) {
    return game->WaitUntil([=] { return State() == state; }, 15);
  }
};

TEST_F(RescueLimits, TheStepAfterTheLastShotLosesAndTheBoardNeverMoves) {
  PlayWith({.move = 2});
  const Vec2 place = PlaceOf(At(9, 2));
  for (const bool isLast : {false, true}) {
    Shoot();
    WaitForTurnEnd();
    // The first turn leaves one shot and the second leaves none. The loss is settled at the end of
    // that turn, so the key that is hit afterwards does not open the next level.
    EXPECT_EQ(Board().IsGameOver(), isLast);
  }
  EXPECT_EQ(PlaceOf(At(9, 2)), place);
  Hit(9, 2);
  EXPECT_TRUE(Reaches(StatePlayPanel::Lose)) << "the key comes too late";
  EXPECT_EQ(RescueMapController::Instance->levelSelected, 0);
}

TEST_F(RescueLimits, TheClockStartsAtTheFirstShotAndLosesAtZero) {
  PlayWith({.time = 4});
  EXPECT_EQ(Board().time, 4);
  Shoot();
  Wait(2.5);
  // Three of the four units are gone after 2.5 seconds, so the first is taken well before a full
  // second has passed.
  EXPECT_EQ(Board().time, 1);
  EXPECT_FALSE(Board().IsGameOver());
  EXPECT_TRUE(Reaches(StatePlayPanel::Lose));
  EXPECT_EQ(Board().time, 0);
}

TEST_F(RescueLimits, AWinStopsTheClockAndOutlastsADeathBrick) {
  PlayWith({.time = 3});
  Shoot();
  Hit(9, 2);
  Hit(9, 3);
  EXPECT_TRUE(Reaches(StatePlayPanel::Win));
  Wait(5);
  EXPECT_EQ(State(), StatePlayPanel::Win);
  // Starting the clock took one unit from 3. Five seconds later it is still at 2, so the win has
  // stopped it, and breaking the second brick has not turned the win into a loss.
  EXPECT_EQ(Board().time, 2);
  EXPECT_EQ(RescueMapController::Instance->levelSelected, 1);
}

}  // namespace
}  // namespace quindle
