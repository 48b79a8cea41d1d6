/*
 * Moves the board turn by turn and checks how rows enter, block each other and end the game. Step
 * moves the board without a shot, while the tests that shoot let the turn run its own step. After
 * n steps a row r that moves freely rests at y = r - 6 - n, so row 1 starts at -5. A brick at -8
 * warns and one at -9 loses. Screens and buttons follow a moment after the step, which is why many
 * checks come after a wait.
 */
#include <set>

#include "board/board_test.h"
#include "board/simple_bricks.h"
#include "core/popup.h"
#include "engine/ui/controls.h"
#include "support/ads.h"
#include "support/analytics.h"

namespace quindle {
namespace {

constexpr int kAnchored = 11;

class BoardStep : public BoardTest {
 protected:
  std::size_t Wins() { return SentEvents(options.dataFolder, "level_finish").size(); }
  static bool IsDanger() { return Board()._closeOver.front()->ActiveSelf(); }
  // A place met before makes emplace report false, so two bricks in one cell fail the check. The
  // height compared is the one at which a brick comes to rest.
  static bool NoBricksOverlap() {
    std::set<std::pair<long, long>> places;
    return std::ranges::all_of(Board().AllBricks(), [&](const BaseBrick* brick) {
      return places.emplace(std::lround(PlaceOf(brick).x), std::lround(brick->RestY())).second;
    });
  }
};

TEST_F(BoardStep, BuildsElevenRowsAndBringsInOneMorePerStep) {
  Enter(Mode::Normal);
  // Thirteen rows are given and eleven are built. Code -3 makes no brick while 500 does, so two
  // bricks stand at first.
  LevelData level =
      Level({{1, 0, 1, 4}, {2, 0, -3}, {11, 10, 500, 6}, {12, 3, 1, 7}, {13, 3, 1, 8}});
  // Levels are stored from the top down, so index 0 is row 13 here.
  level.rowValue[0].Column.clear();
  Board().LoadLevelData(level);
  ASSERT_EQ(Board().AllBricks().size(), 2u);
  EXPECT_EQ(PlaceOf(At(1, 0)), Vec2(-5, -5));
  EXPECT_EQ(At(11, 10)->object().Name(), Board().GetAllBricks().back().Name());
  Step(2);
  EXPECT_EQ(PlaceOf(At(1, 0)), Vec2(-5, -7));
  EXPECT_EQ(PlaceOf(At(12, 3)), Vec2(-2, 4));
  EXPECT_EQ(NumberAt(13, 3), 1) << "a missing number keeps the template's";
  EXPECT_FALSE(Screen().btnPause->interactable);
  Wait(0.5);
  EXPECT_TRUE(Screen().btnPause->interactable);
}

TEST_F(BoardStep, StarsNeedMoreThanTheThresholdsOfTheScoringBricks) {
  std::vector<Placed> bricks{{1, 0, BrickCode::kExtraBall}, {1, 1, BrickCode::kIron}};
  for (int i = 0; i < 30; ++i) bricks.push_back({10 + i / 10, i % 10, 1, 1});
  Play(bricks);
  // The scores lie on both sides of each threshold. The extra ball and the iron brick add nothing
  // to the thresholds, which come from the thirty bricks of code 1.
  for (const auto [score, index] : {std::array{1107, 0}, {1108, 1}, {1549, 1}, {1550, 2}}) {
    GameController::Instance->SetScore(score);
    EXPECT_EQ(GameController::Instance->CheckStar(), index) << score;
  }
}

TEST_F(BoardStep, ABrickOnTheLineWarnsFirstAndLosesATurnLater) {
  Play({{1, 0, 1, 9}, {1, 1, BrickCode::kExtraBall}});
  Board().IsBonus = true;
  // Two steps lead from y = -5 to -7, the third to -8, where the warning shows, and the fourth to
  // -9. Items are refused from then on, although the losing screen takes up to half a second more.
  Step(2);
  EXPECT_FALSE(IsDanger());
  Step();
  EXPECT_TRUE(IsDanger());
  EXPECT_FALSE(Board().IsGameOver());
  Step();
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_FALSE(Hub().UseItem(3, 0, false));
  Wait(0.5);
  EXPECT_EQ(State(), StatePlayPanel::Lose);
  EXPECT_EQ(Balls().TotalBall(), 6) << "the extra ball on the line is collected";
  EXPECT_EQ(PlaceOf(At(1, 0)).y, -9);
  EXPECT_FALSE(Board().IsBonus);
}

TEST_F(BoardStep, ABrickThatIsGoingOffDoesNotLoseTheGame) {
  Play({{1, 0, 29, 1}, {9, 9, 1, 9}});
  // Three steps bring the brick to -8. It is hit there and still going off when the fourth step
  // comes, which would lose the game for a whole brick.
  Step(3);
  Hit(1, 0);
  Step();
  EXPECT_FALSE(Board().IsGameOver());
}

TEST_F(BoardStep, HelpsAndItemsComeBackOnlyOnceTheStepLetsThePlayerShoot) {
  const auto isHeld = [] {
    for (const Button* button : Screen()._normal->GetAllInChildren<Button>()) {
      if (button->CanInteract()) return false;
    }
    return true;
  };
  // The shot goes straight up at x = 0 and meets nothing, as the bricks stand at x = -5 and 4. The
  // aiming footer shows before the buttons are released, and in that gap a tap must do nothing.
  const auto endTurn = [&] {
    Shoot();
    ASSERT_TRUE(game->WaitUntil([] { return IsShown("Footer/Aiming"); }));
    EXPECT_TRUE(isHeld());
    Tap("OpenDescription");
    Wait(0.1);
    EXPECT_FALSE(IsShown("Play/Description"));
  };
  Play({{1, 0, 1, 9}, {9, 9, 1, 9}, {10, 9, 1, 9}, {11, 9, 1, 9}}, 1);
  Step(2);
  endTurn();
  Wait(0.5);
  EXPECT_FALSE(isHeld());

  // This step finds the brick on the line.
  endTurn();
  Wait(1.5);
  EXPECT_EQ(State(), StatePlayPanel::Lose);
  EXPECT_TRUE(isHeld());
  Tap("Revive");
  WatchVideo(*game);
  ASSERT_EQ(State(), StatePlayPanel::Play);
  EXPECT_FALSE(isHeld());
}

TEST_F(BoardStep, ANewGameOrTheMenuCancelsAPendingGameOver) {
  for (const bool goesHome : {false, true}) {
    Play({{1, 0, 1, 9}});
    Step(4);
    ASSERT_TRUE(Board().__gameOver);
    goesHome ? Hub().EndPlay() : Hub().PlayGame(Mode::Classic);
    // Longer than a pending loss needs to show, so a state that is still Play means that it was
    // cancelled.
    Wait(2);
    EXPECT_EQ(State(), StatePlayPanel::Play);
    EXPECT_EQ(Board().CanShoot(), !goesHome);
  }
}

TEST_F(BoardStep, AStackStaysOnAnImmovableBrickUntilThatBreaks) {
  Play({{4, 2, kAnchored, 9}, {5, 2, 1, 9}, {6, 2, 1, 9}, {7, 2, kAnchored, 9}, {9, 2, 1, 9}});
  std::vector<BaseBrick*> column = Board().AllBricks();
  const auto heights = [&] {
    std::vector<float> all;
    for (const BaseBrick* brick : column) all.push_back(PlaceOf(brick).y);
    return all;
  };
  Step(3);
  // The bricks of code 11 stay at -2 and 1. Two bricks rest on the lower one, and the top brick
  // comes down from 3 and stops at 2. A held brick is relabelled to fit its height: after three
  // steps -1 belongs to row 8, since 8 - 6 - 3 = -1.
  EXPECT_EQ(heights(), (std::vector<float>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(column[1]->Row, 8);
  EXPECT_EQ(column[2]->Row, 9);

  column[0]->TakeHit(9, false, false);
  // The board is about to drop this brick, so its pointer must not be read again by heights.
  column.erase(column.begin());
  // The shot takes the broken brick off the board before the step that frees its cell.
  Shoot();
  WaitForTurnEnd();
  Step();
  EXPECT_EQ(heights(), (std::vector<float>{-3, -2, 1, 2})) << "the upper one still carries";
}

TEST_F(BoardStep, AWhollyBlockedRowWaitsAndAPartlyBlockedOneLosesBricks) {
  Play({{11, 0, kAnchored, 9}, {11, 9, 1, 9}, {12, 0, 1, 2}, {12, 1, 1, 3}, {13, 0, 1, 4}});
  // The first step brings in row 12, which loses its brick in column 0 because the immovable one
  // holds that cell. Row 13 has no brick elsewhere, so it waits. After four steps the immovable
  // brick is labelled 15, and once it is broken the waiting row enters as 16.
  Step(4);
  EXPECT_EQ(Board().AllBricks().size(), 3u);
  EXPECT_TRUE(NoBricksOverlap());
  Hit(15, 0);
  Step();
  EXPECT_EQ(NumberAt(16, 0), 4);
  EXPECT_EQ(PlaceOf(At(16, 0)).y, 5);
}

TEST_F(BoardStep, AClearedBoardStepsOnByItselfAndIsWonWhenNoRowIsLeft) {
  Play({{1, 5, 1, 1}, {12, 0, BrickCode::kVerticalRay}, {13, 5, 1, 1}, {15, 5, 1, 1}}, 30);
  Shoot();
  WaitForTurnEnd();
  // A ray alone gives nothing to break, so the board steps twice, until row 13 is in.
  EXPECT_EQ(PlaceOf(At(12, 0)).y, 4);
  EXPECT_EQ(PlaceOf(At(13, 5)).y, 5);
  Shoot();
  WaitForTurnEnd();
  EXPECT_EQ(State(), StatePlayPanel::Win) << "a blank row ends the level";
  EXPECT_EQ(Saved().Stars, std::vector{1});
}

TEST_F(BoardStep, ATurnStepsOnceWheneverItsLastBrickGoes) {
  // The brick goes off at different moments around the end of the turn. The cleared board and the
  // finished turn each call for a step, and taking both would leave the ray at 3 instead of 4.
  for (double delay = 0; delay < 1.6; delay += 0.2) {
    SCOPED_TRACE(delay);
    Play({{1, 0, 29, 1}, {11, 9, BrickCode::kVerticalRay}, {12, 0, 1, 9}, {13, 0, 1, 9}}, 1);
    Shoot();
    Wait(0.6 + delay);
    Hit(1, 0);
    Wait(3);
    EXPECT_EQ(PlaceOf(At(11, 9)).y, 4);
    EXPECT_TRUE(Balls().IsReady());
  }
}

TEST_F(BoardStep, AnItemThatClearsTheBoardWinsOnce) {
  std::size_t wins = 0;
  for (const int item : {3, 4}) {
    for (const int code : {1, 29}) {
      Play({{2, 0, code, 3}, {2, 9, 1, 3}});
      ASSERT_TRUE(Hub().UseItem(item, 0, true));
      Wait(3);
      EXPECT_EQ(State(), StatePlayPanel::Win);
      // The events add up over the four games, so a win that is reported twice would show here.
      EXPECT_EQ(Wins(), ++wins);
      // The ruby bank of the first win would hold the next game.
      CloseOpenPopups();
    }
  }
}

TEST_F(BoardStep, ClassicRowsGrowInNumberAndEachHoldsOneExtraBall) {
  Enter(Mode::Classic);
  for (int number = 2; number <= 40; ++number) {
    const std::vector<BaseBrick*> old = Board().AllBricks();
    Board().DownMapGen();
    int pickups = 0, numbered = 0;
    for (BaseBrick* brick : Board().AllBricks()) {
      if (std::ranges::count(old, brick) > 0) continue;
      EXPECT_EQ(brick->RestY(), 5);
      pickups += dynamic_cast<AddBall*>(brick) != nullptr;
      numbered += brick->CalculateScore && brick->Point() == number;
    }
    EXPECT_EQ(pickups, 1);
    // These are whole-number divisions: row 2 may hold 2 to 5 numbered bricks, and row 40 may hold
    // 3 to 7.
    EXPECT_GE(numbered, number / 30 + 2);
    EXPECT_LT(numbered, number / 20 + 6);
    // Emptying the older bricks keeps them from reaching the line during these 39 steps.
    for (BaseBrick* brick : old) {
      if (brick->CalculateScore) brick->UpdatePoint(0);
    }
    Wait(0.55);
  }
}

TEST_F(BoardStep, GravityRisesToItsLineAndARevivedEmptyBoardGetsANewRow) {
  Enter(Mode::Gravity);
  const auto bricks = Board().AllBricks();
  EXPECT_EQ(std::ranges::count_if(bricks, [](auto* b) { return dynamic_cast<AddBall*>(b); }), 3);
  int turns = 0;
  for (; !Board().IsGameOver(); ++turns) {
    Board().UpMapGen();
    Wait(0.55);
  }
  EXPECT_EQ(turns, 6);
  Wait(0.5);
  ASSERT_EQ(State(), StatePlayPanel::Lose);

  // As a revive does.
  Screen().ResetState();
  Screen()._revive->SetActive(false);
  for (BaseBrick* brick : Board().AllBricks()) brick->TakeHit(kLethalHit, true, true);
  // The board is empty by now, and outside the level modes that must bring a new row instead of a
  // win.
  Board().CheckFinish();
  Wait(0.6);
  EXPECT_TRUE(Board().CanShoot());
  EXPECT_GT(std::ranges::count_if(Board().AllBricks(), &BaseBrick::CalculateScore), 0);
  EXPECT_TRUE(Hub()._objectInGame->ActiveSelf());
  EXPECT_FALSE(IsDanger());
}

}  // namespace
}  // namespace quindle
