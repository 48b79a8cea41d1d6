/*
 * Checks that undoing a shot puts the game back as it stood before. The random test compares a
 * text picture taken before the shot with one taken after the undo has settled. The other tests
 * cover breaks from earlier turns and the modes in which an undo works differently.
 */
#include "board/board_test.h"
#include "engine/random.h"
#include "engine/render/text.h"

namespace quindle {
namespace {

class BoardUndo : public BoardTest {
 protected:
  // All that the player can see of the game, a line to a brick.
  static std::string Picture() {
    // Places are rounded to hundredths, so that tiny float differences do not count as a change.
    // Bricks are written in the board's order, so that order has to come back too.
    std::ostringstream text;
    text << Score() << " points, " << Balls().TotalBall() << " balls at " << Balls().StartPoint().x;
    for (const BaseBrick* brick : Board().AllBricks()) {
      const Vec3 place = brick->object().Position();
      const bool hasLabel = brick->Score && brick->Score->ActiveSelf();
      text << '\n'
           << brick->object().Name() << " at " << std::lround(place.x * 100) << ' '
           << std::lround(place.y * 100) << ' ' << std::lround(place.z * 100) << ": "
           << brick->Point() << ' ' << (hasLabel ? brick->Score->GetText() : "") << ' '
           << brick->IsStanding() << int(brick->_effect);
    }
    return text.str();
  }
};

TEST_F(BoardUndo, GivesBackRandomBoardsAsTheyStoodAtTheShot) {
  constexpr int kCodes[] = {1,  1,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                            16, 17, 20, 21, 23, 24, 29, 30, 31, 77, 80, 81, 82};
  int changed = 0;
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    RandomStream random(seed);
    std::vector<Placed> bricks;
    for (int i = 0; i < 60; ++i) {
      const int code = kCodes[random.Index(std::size(kCodes))];
      const int number = code == 21 || code == 23 ? 1 : random.Int(1, 12);
      bricks.push_back({random.Int(2, 12), random.Int(0, 11), code, number});
    }
    // Placed last, so it overwrites a random brick in the same cell. Row 12 is not built at first
    // and enters with the one step that odd seeds take.
    bricks.push_back({12, 5, 1, 5000});
    Play(bricks, 40);
    Step(seed % 2);
    for (int item = 8; item < 8 + seed % 4; ++item) Hub().UseItem(item, 0, true);
    // The board has to be at rest before its picture is taken, or the undo would be compared with
    // a brick in motion.
    Wait(0.6);
    const std::string before = Picture();
    Shoot(random.Float(0.2f, 0.8f));
    Wait(random.Float(0.4f, 1.9f));
    changed += Picture() != before;
    Hub().UndoFunction();
    EXPECT_FALSE(Board().IsCanUndo());
    Wait(3);
    ASSERT_EQ(Picture(), before);
    ASSERT_TRUE(Balls().IsReady());
  }
  // An undo of shots that changed nothing would prove nothing, so each of the twenty must have
  // left a mark.
  EXPECT_EQ(changed, 20);
}

TEST_F(BoardUndo, SparesABrickOnTheLineOnceAndLeavesEarlierBreaksBroken) {
  Play({{1, 0, 1, 99}, {1, 5, 1, 1}}, 1);
  Shoot();
  WaitForTurnEnd();
  // The first turn's step and these two bring the brick from -5 to -8. The undone shot adds no
  // step, so the shot after it is the one that takes the brick to -9.
  Step(2);
  Shoot();
  Hub().UndoFunction();
  WaitForTurnEnd();
  EXPECT_FALSE(Board().IsGameOver());
  EXPECT_FALSE(At(1, 5));
  EXPECT_EQ(Score(), 10);
  Shoot();
  WaitForTurnEnd();
  EXPECT_TRUE(Board().IsGameOver());
}

TEST_F(BoardUndo, InHundredBallsTakesOneOffEachBrickAndKeepsTheGameGoing) {
  Enter(Mode::_100Ball);
  Board().LoadLevelData(Level({{1, 5, 1, 1}, {5, 5, 1, 900}}, 10));
  Shoot();
  Wait(0.5);
  Hub().UndoFunction();
  Wait(3);
  EXPECT_EQ(State(), StatePlayPanel::Play);
  // The broken brick comes back with its 1, while the 900 becomes 899.
  EXPECT_EQ(std::pair(NumberAt(1, 5), NumberAt(5, 5)), std::pair(1, 899));
  Shoot();
  WaitForTurnEnd();
  // One first break is worth 10, so the undone break of the same brick has left no points behind.
  EXPECT_EQ(Saved().HighScore100Ball, 10);
  Wait(1.1);
  EXPECT_EQ(State(), StatePlayPanel::Lose);
}

TEST_F(BoardUndo, InGravityTakesBackTheRiseAndItsRow) {
  Enter(Mode::Gravity);
  const std::string before = Picture();
  // No shot is made here, so the board and the score are saved by hand before anything changes.
  // The undo then comes only 0.2 seconds into the rise.
  Board().SaveDataUndo();
  GameController::Instance->SaveScore();
  for (BaseBrick* brick : Board().AllBricks()) brick->TakeHit(2, false, false);
  Board().UpMapGen();
  Wait(0.2);
  Hub().UndoFunction();
  Wait(1);
  EXPECT_EQ(Picture(), before);
}

}  // namespace
}  // namespace quindle
