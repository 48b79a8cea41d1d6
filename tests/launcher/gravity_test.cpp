// The gravity mode's launcher, balls and bricks.
#include "board/board.h"
#include "engine/render/text.h"
#include "play/gravity/ball_gravity.h"
#include "play/gravity/brick_gravity.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "support/bot_test.h"

namespace quindle {
namespace {

// The values are indices into the board's _bricksGravity list, as Put uses them, so they must
// follow the order of that list.
enum Kind { kDisc = 0, kSquare = 2, kPower = 4, kExtraBall = 5 };

class GravityTest : public BotTest {
 protected:
  void SetUp() override {
    StartWithBot();
    ASSERT_TRUE(bot->StartMode(Mode::Gravity));
    Wait(0.6);
  }

  static GenFollowData& Board() { return *GenFollowData::Instance; }
  static FirePointGravityController& Gun() { return *FirePointGravityController::Instance; }
  static std::vector<BallGravity*> Balls() {
    return Gun().object().GetAllInChildren<BallGravity>();
  }
  // The member function can serve as the predicate because the ranges algorithms call it through
  // std::invoke.
  static int Parked() { return std::ranges::count_if(Balls(), &BallGravity::IsSelected); }
  static float Height(const Component& part) { return part.object().Position().y; }
  // Outside the board's rows, so that it stays where it is put.
  static BaseBrick& Put(Kind kind, Vec2 position, int number = 1) {
    Object& object = Board()._bricksGravity[kind].Instantiate(nullptr, Vec3(position, 0));
    object.Require<BaseBrick>().SetPoint(number, false);
    return object.Require<BaseBrick>();
  }
  // One that cannot be broken in a test.
  static BaseBrick& Anchor() {
    // The board must already hold a brick for which CalculateScore gives a nonzero result, because
    // the search result is dereferenced unchecked.
    const std::vector<BaseBrick*> bricks = Board().AllBricks();
    BaseBrick* brick = *std::ranges::find_if(bricks, &BaseBrick::CalculateScore);
    brick->SetPoint(99'999, true);
    return *brick;
  }
  void PlayTurn(float angle = -90) {
    bot->Shoot(DirectionAt(angle));
    // Proves that the shot was taken. After a refused one the gun would still be ready, the wait
    // below would end at once and a test would go on without a turn.
    ASSERT_FALSE(Gun().IsReady());
    ASSERT_TRUE(game->WaitUntil([] { return Gun().IsReady(); }, 120));
  }
};

TEST_F(GravityTest, AnUpwardShotIsRefusedAndADownwardOneRaisesTheBoardOnce) {
  const BaseBrick& brick = Anchor();
  const float before = Height(brick);
  bot->Shoot(DirectionAt(10));
  EXPECT_TRUE(Gun().IsReady());
  PlayTurn(-70);
  // Leaves time for a second rise to show, since the height below allows exactly one step.
  Wait(2);
  EXPECT_NEAR(Height(brick), before + kGravityStep, 1e-3f);
  EXPECT_EQ(Parked(), 1);
}

TEST_F(GravityTest, FiftyGrownBallsPileUpAboveTheFirePointTurnAfterTurn) {
  Gun().StartLevel(50);
  for (BallGravity* ball : Balls()) {
    ball->PowerUp();
    ball->PowerUp();
  }
  for (const float angle : {-90.f, -20.f, -131.f}) {
    PlayTurn(angle);
    Wait(3);
    ASSERT_EQ(Balls().size(), 50u);
    EXPECT_EQ(Parked(), 1);
    for (const BallGravity* ball : Balls()) {
      // The ball parked at the fire point is skipped. The other 49 must lie in the band between 4
      // and 6 and be almost at rest.
      if (ball->IsSelected()) continue;
      EXPECT_GT(Height(*ball), 4);
      EXPECT_LT(Height(*ball), 6);
      EXPECT_LT(glm::length(ball->Rigid->velocity), 0.5f);
    }
  }
}

TEST_F(GravityTest, ABallGrowsOnTwoPowerBricksAndEachScores) {
  // Three bricks lie under a ball that grows on two. Its scale ends at 1.4 times the plain third
  // that the undo test expects, while the score still counts three.
  for (const float y : {2.f, 1.f, 0.f}) Put(kPower, {0, y});
  bot->Shoot({0, -1});
  Wait(0.3);
  EXPECT_EQ(Balls().at(0)->NumberPowerBall(), 3);
  EXPECT_NEAR(Balls().at(0)->object().LocalScale().x, 1.4f / 3, 1e-5f);
  EXPECT_EQ(GameController::Instance->Score(), 3);
}

TEST_F(GravityTest, UndoTakesBackWhatTheTurnGained) {
  const BaseBrick& brick = Anchor();
  const float before = Height(brick);
  Put(kPower, {0, 2});
  Put(kExtraBall, {0, 1});
  PlayTurn();
  ASSERT_GE(Balls().size(), 2u);
  Hub().UndoFunction();
  Wait(1);
  ASSERT_EQ(Balls().size(), 1u);
  EXPECT_TRUE(Balls()[0]->IsSelected());
  EXPECT_FLOAT_EQ(Balls()[0]->object().LocalScale().x, 1.f / 3);
  EXPECT_NEAR(Height(brick), before, 1e-3f);
  // A second turn must end one step above the first height, not two, so the undone rise has left
  // nothing behind.
  PlayTurn();
  EXPECT_NEAR(Height(brick), before + kGravityStep, 1e-3f);
}

// The cap is 50. With 48 balls a bonus ball brings the count to 48 + 2 = 50, so the next spawn is
// refused and 49 objects exist. With 49 plain ones a single spawn still fits and the second does
// not.
TEST_F(GravityTest, ABonusBallCountsTwiceTowardTheCap) {
  Gun().StartLevel(48);
  Gun().SpawnBallBonus();
  Gun().SpawnBall({0, 0, 0});
  EXPECT_EQ(Balls().size(), 49u);
  Gun().StartLevel(49);
  Gun().SpawnBall({0, 0, 0});
  Gun().SpawnBall({0, 0, 0});
  EXPECT_EQ(Balls().size(), 50u);
}

TEST_F(GravityTest, ABallWedgedBetweenTwoBricksIsSentHome) {
  bot->Shoot({0, -1});
  Wait(0.3);
  // The discs are put down after the launch, on both sides of x = 0, and the ball is then set at
  // rest just above the gap, where gravity pulls it in.
  Put(kDisc, {-0.6f, 0}, 99'999);
  Put(kDisc, {0.6f, 0}, 99'999);
  BallGravity& ball = *Balls().at(0);
  ball.object().SetPosition(Vec2(0, 0.42f));
  ball.Direction = ball.Rigid->velocity = Vec2(0);
  ball.Rigid->gravityScale = 2;
  EXPECT_TRUE(game->WaitUntil([&] { return ball.isDisable(); }, 2));
  // The discs lie at height 0, so a ball disabled above -1 was caught between them and had not
  // dropped through.
  EXPECT_GT(Height(ball), -1);
}

TEST_F(GravityTest, ARecallEndsTheTurnOnceAndANewGameStopsTheOldLaunch) {
  Gun().StartLevel(10);
  const BaseBrick& brick = Anchor();
  const float before = Height(brick);
  bot->Shoot(DirectionAt(-60));
  Wait(1);
  Tap("BackAllBall");
  Wait(5);
  EXPECT_NEAR(Height(brick), before + kGravityStep, 1e-3f);
  for (const BallGravity* ball : Balls()) EXPECT_GT(Height(*ball), Gun().StartPoint().y);

  bot->Shoot(DirectionAt(-60));
  Wait(0.5);
  // The new game begins while the ten balls are still being launched. A launch left running would
  // show within the next three seconds as extra balls or a gun that is not ready.
  Hub().PlayGame(Mode::Gravity);
  Wait(3);
  ASSERT_EQ(Balls().size(), 1u);
  EXPECT_TRUE(Balls()[0]->IsSelected());
  EXPECT_TRUE(Gun().IsReady());
}

TEST_F(GravityTest, ABrickIsColouredByItsNumberAndSpinsUnderAnUprightLabel) {
  auto& low = static_cast<BrickGravity&>(Put(kSquare, {-2, 0}, 49));
  const BaseBrick& high = Put(kSquare, {2, 0}, 50);
  low.SetRotate();
  Wait(0.5);
  low.MoveUp();
  Wait(1);
  // 49 and 50 are neighbours on either side of a colour border. One hue must be at least 0.148 and
  // the other at most 0.149, so the two ranges overlap by a mere thousandth.
  EXPECT_GE(low.CoupleColor.ColorTo.ToHsv().x, 0.148f);
  EXPECT_LE(high.CoupleColor.ColorTo.ToHsv().x, 0.149f);
  // The brick may have turned either way, hence the absolute value. The label is measured in world
  // space, where it must stay level despite the brick's quarter turn.
  EXPECT_NEAR(std::abs(low.object().LocalRotation().z), 90, 2);
  EXPECT_NEAR(low.Score->object().WorldAngle(), 0, 0.01f);
}

}  // namespace
}  // namespace quindle
