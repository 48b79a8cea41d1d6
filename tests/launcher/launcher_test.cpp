// The ordinary launcher, its balls and the aim preview.
#include "board/ball.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/level_data.h"
#include "board/show_direction.h"
#include "engine/render/world_renderers.h"
#include "engine/ui/controls.h"
#include "play/play_ui.h"
#include "support/bot_test.h"

namespace quindle {
namespace {

// The radius of a ball. A ball's centre stops this far short of a wall, so with walls at 5.5 it
// reaches about 5.33.
constexpr float kRadius = 1.f / 6;

class LauncherTest : public BotTest {
 protected:
  // A level past the free golden aim, replaced by these rows of codes, which lie at the top of the
  // board. No brick breaks.
  void Play(int balls, std::vector<std::vector<int>> rows = {{1}}, bool goldenAim = false) {
    // Six won levels open the seventh. The level is started in the ordinary way first, and Rebuild
    // then swaps its board for the given rows.
    PlayerData record = WithLevelsWon(6);
    record.GoldenAim = goldenAim;
    StartWithBot(record);
    ASSERT_TRUE(bot->StartLevel(7));
    Rebuild(balls, std::move(rows));
  }
  void Rebuild(int balls, std::vector<std::vector<int>> rows = {{1}}) {
    LevelData level;
    level.StartBall = balls;
    // Short input is padded with empty cells to 11 by 11, so the default {{1}} means one brick in
    // the first column of the top row.
    rows.resize(11);
    for (std::vector<int>& row : rows) {
      row.resize(11);
      level.rowIndex.push_back({row});
      level.rowValue.push_back({row});
      // The values start as a copy of the codes. Codes 1 to 6 get a number too high to be shot
      // down, and the rest get 0: a 3 becomes 99'999, a 23 becomes 0.
      for (int& cell : level.rowValue.back().Column) cell = cell > 0 && cell < 7 ? 99'999 : 0;
    }
    Board().LoadLevelData(level);
    Wait(0.6);
  }

  static GenFollowData& Board() { return *GenFollowData::Instance; }
  static FirePointController& Gun() { return *FirePointController::Instance; }
  static std::vector<Ball*> Balls() { return Gun().object().GetAllInChildren<Ball>(); }
  // A zero direction marks a ball that is not in flight.
  static int Flying() {
    return std::ranges::count_if(Balls(), [](Ball* ball) { return ball->Direction != Vec2(0); });
  }
  // Needs at least one brick on the board. With the default rows it is the single brick in the top
  // row, which lies at 4 after one step.
  static float TopBrickY() { return Board().AllBricks().back()->object().Position().y; }
  static std::vector<Vec2> Shown(const char* parent) {
    std::vector<Vec2> places;
    // Inactive children are left out, so an empty result means that nothing is on show.
    for (Object* child : Driver::Find(parent)->Children()) {
      if (child->ActiveSelf()) places.emplace_back(child->Position());
    }
    return places;
  }
  static std::vector<Vec2> Dots() { return Shown("AimPreview"); }
  static std::vector<Vec2> Markers() { return Shown("AimMarkers"); }
};

TEST_F(LauncherTest, TheAimIsClampedAndADownwardDragShootsNothing) {
  Play(3);
  // The limits are 5 and 175 degrees: 2 is raised to 5, 178 is lowered to 175, and 60 passes
  // unchanged.
  for (const auto& [dragged, aimed] : {std::pair(2.f, 5.f), {178.f, 175.f}, {60.f, 60.f}}) {
    bot->Aim(DirectionAt(dragged));
    EXPECT_NEAR(AngleOf(Dots().at(1) - Dots().at(0)), aimed, 0.01f);
    game->Move({270, 950});
    EXPECT_TRUE(Dots().empty());
    game->Release();
    EXPECT_TRUE(Gun().IsReady());
  }
}

TEST_F(LauncherTest, ThePlainPreviewBouncesOnceAndIgnoresBricks) {
  // The full tenth row lies across the way to the right wall. The marker is still expected on the
  // wall at x = 5.5, which shows that the bricks did not stop the line.
  Play(1, {{1}, {}, {}, {}, {}, {}, {}, {}, {}, std::vector(11, 1)});
  bot->Aim(DirectionAt(60));
  ASSERT_EQ(Markers().size(), 1u);
  EXPECT_NEAR(Markers()[0].x, 5.5f, 1e-3f);
  const std::vector<Vec2> dots = Dots();
  const auto afterBounce = [&](Vec2 dot) { return dot.y > Markers()[0].y; };
  EXPECT_EQ(std::ranges::count_if(dots, afterBounce), 5);
}

// Among the angles are both limits and both top corners, which lie at 70.0 and 110.0 degrees.
TEST_F(LauncherTest, TheBallPassesOverEveryGoldenDot) {
  const std::vector<std::vector<int>> rows = {{0, 0, 0, 1}, {}, {0, 0, 0, 0, 0, 6, 3, 0, 0, 0, 0}};
  Play(1, rows, true);
  for (const float angle :
       {5.f, 175.f, 69.7f, 70.f, 70.3f, 110.f, 33.f, 88.f, 90.f, 97.3f, 141.f}) {
    SCOPED_TRACE(angle);
    // The last ball may still be in flight when its dots have been counted, so every angle begins
    // with a fresh board.
    Rebuild(1, rows);
    bot->Aim(DirectionAt(angle));
    // Copied before the release, because the preview does not outlast the shot.
    const std::vector<Vec2> dots = Dots();
    EXPECT_GT(dots.size(), 20u);
    game->Release();

    // Slowed down, so that its places lie close together.
    Ball& ball = *Balls().at(0);
    ball.Speed = 2;
    ball.Rigid->velocity = ball.Direction * ball.Speed;
    // Counting begins at the second dot. The dots must be met in order, and several may be passed
    // in one frame.
    std::size_t passed = 1;
    game->WaitUntil(
        [&] {
          // Repeated on every check, so that no timed call of the gun comes due during the long,
          // slow flight.
          Gun().CancelInvoke();
          while (passed < dots.size() &&
                 glm::distance(dots[passed], Vec2(ball.object().Position())) < 0.03f)
            ++passed;
          return passed == dots.size();
        },
        60);
    EXPECT_EQ(passed, dots.size());
  }
}

TEST_F(LauncherTest, NoBallGetsThroughASeamOrAWall) {
  // The third row is closed from wall to wall, so its seams are the only way up. The broken row
  // below it sends the balls at them from many directions.
  const std::vector<std::vector<int>> rows = {
      {}, {}, std::vector(11, 1), {3, 4, 0, 5, 6, 0, 6, 5, 0, 4, 3}};
  Play(200, rows);
  for (const float angle : {5.f, 31.7f, 87.6f, 90.f, 123.f}) {
    Rebuild(200, rows);
    const std::vector<Ball*> balls = Balls();
    bot->Shoot(DirectionAt(angle));
    // Starts as a single point and grows to take in each place where a ball is seen.
    Rect reach{Gun().StartPoint(), Gun().StartPoint()};
    const auto turnIsOver = [&] {
      // The condition is evaluated again and again during the wait, so it also does the measuring.
      // It looks at the balls before it asks whether the turn is over.
      for (const Ball* ball : balls) {
        const Vec2 position = ball->object().Position();
        reach = {glm::min(reach.min, position), glm::max(reach.max, position)};
      }
      return Gun().IsReady();
    };
    EXPECT_TRUE(game->WaitUntil(turnIsOver, 120)) << angle;
    // The underside of the closed row is at 2.5, so a ball's centre may come no higher than about
    // 2.33.
    EXPECT_LE(reach.max.y, 2.5f - kRadius + 1e-3f) << angle;
    // The larger of the two sideways extents covers both walls with one check.
    EXPECT_LE(std::max(-reach.min.x, reach.max.x), 5.5f - kRadius + 1e-3f) << angle;
    EXPECT_GE(reach.min.y, -9.5f) << angle;
  }
}

TEST_F(LauncherTest, TheFirstBallBackSetsTheFirePointAndTheLastStepsTheBoardOnce) {
  Play(12);
  bot->Shoot(DirectionAt(85));
  ASSERT_TRUE(game->WaitUntil([] { return Flying() == 4; }));
  // One more frame lets the label catch up with the launch. With 4 of 12 balls in the air it reads
  // x8.
  game->Frame();
  EXPECT_EQ(TextOf("BallCount"), "x8");
  ASSERT_TRUE(bot->WaitForTurn());

  // The height climbed and fallen: from -9.3 up to the ceiling at 5.5 less a radius, then down to
  // a radius above the floor at -9.5. That is 29.3 in all, and at 85 degrees the ball drifts 29.3
  // / 11.43, about 2.56, too little to touch a side wall.
  const float way = 2 * (5.5f - kRadius) + 9.3f + 9.5f - kRadius;
  EXPECT_NEAR(Gun().StartPoint().x, way / std::tan(Radians(85)), 0.01f);
  EXPECT_FLOAT_EQ(Gun().StartPoint().y, -9.3f);
  EXPECT_FLOAT_EQ(Driver::Find("BallCount")->Position().x, Gun().StartPoint().x - 0.5f);
  // Gives a second step time to happen. The board must still be just one row lower.
  Wait(2);
  EXPECT_FLOAT_EQ(TopBrickY(), 4);
}

TEST_F(LauncherTest, ATurnEndsWhenItsOnlyBallLandsBeforeTheLaunchIsOver) {
  Play(1);
  bot->Shoot(DirectionAt(90));
  // Turns the ball downward in the same frame as the shot, so that it is back before the launch
  // has run its course.
  Balls().at(0)->BallActive({0, -1});
  Wait(1);
  EXPECT_TRUE(Gun().IsReady());
  EXPECT_FLOAT_EQ(TopBrickY(), 4);
}

TEST_F(LauncherTest, ALaunchCancelsTheReturnMove) {
  Play(2);
  Gun().SetStartPoint({-5, -9.3f});
  bot->Shoot(DirectionAt(90));
  Wait(0.2);
  // Puts one ball ten units from the fire point at x = -5. It then lands far away and is still
  // sliding home when the turn ends, as the check on -4 confirms.
  Balls().at(1)->object().SetPosition(Vec2(5, -5.5f));
  ASSERT_TRUE(bot->WaitForTurn());
  ASSERT_GT(Balls().at(1)->object().Position().x, -4);
  bot->Shoot(DirectionAt(90));
  Wait(0.2);
  for (const Ball* ball : Balls()) {
    // Had the slide gone on after the new shot, it would have pulled the ball off the vertical
    // line above the fire point.
    EXPECT_NEAR(ball->object().Position().x, -5, 0.01f);
    EXPECT_GT(ball->object().Position().y, -8);
  }
}

TEST_F(LauncherTest, ARecallStopsTheLaunchTakesNoShotAndStepsOnce) {
  Play(100);
  bot->Shoot(DirectionAt(80));
  Wait(0.5);
  Tap("FunctionBackAllBall");
  // A second recall on top of the button's must not step the board again, and the shot after it
  // must be refused while the balls are returning.
  Gun().BackAllBall();
  bot->Shoot(DirectionAt(80));
  Wait(0.3);
  EXPECT_EQ(Flying(), 0);
  Wait(2);
  EXPECT_FLOAT_EQ(TopBrickY(), 4);
  EXPECT_EQ(TextOf("BallCount"), "x100");
}

TEST_F(LauncherTest, GainedBallsStayAndBonusBallsLastOneShot) {
  Play(2, {{1}, {0, 0, 0, 0, 0, 23}});
  Gun().BonusBall(0);
  // The bonus is between 10 and 29 balls on top of the 2 at the start.
  EXPECT_GE(Gun().TotalBall(), 12);
  EXPECT_LE(Gun().TotalBall(), 31);
  bot->Shoot(DirectionAt(90));
  ASSERT_TRUE(bot->WaitForTurn());
  // The 2 balls of the level and 3 gained from the brick with code 23, which hangs straight above
  // the gun. The bonus balls are gone.
  EXPECT_EQ(Gun().TotalBall(), 5);
  EXPECT_EQ(Balls().size(), 5u);
}

TEST_F(LauncherTest, UndoReturnsToWhereTheShotLeft) {
  Play(60);
  // A first shot moves the fire point away from where the level put it, so that an undo to the
  // level's own start would be noticed.
  bot->Shoot(DirectionAt(85));
  ASSERT_TRUE(bot->WaitForTurn());
  const Vec2 firePoint = Gun().StartPoint();
  // Before any ball has landed, and after some have.
  for (const double flight : {0.3, 2.5}) {
    bot->Shoot(DirectionAt(100));
    Wait(flight);
    Hub().UndoFunction();
    ASSERT_TRUE(bot->WaitForTurn());
    EXPECT_EQ(Gun().StartPoint(), firePoint);
    // The first turn stepped the board once to 4. Neither of the undone turns may add a step.
    EXPECT_FLOAT_EQ(TopBrickY(), 4);
  }
}

TEST_F(LauncherTest, AGentlyRisingBallIsNudgedHome) {
  Play(1);
  bot->Shoot(DirectionAt(90));
  Wait(0.1);
  // At 0.4 degrees the ball rises only about 0.07 from one wall to the other, so left alone it
  // would bounce sideways for a very long time.
  Balls().at(0)->BallActive(DirectionAt(0.4f));
  // Together with the next wait this sets a window: the ball is still out after about 9.6 seconds
  // and must be home by about 13.6.
  Wait(9.5);
  EXPECT_EQ(Flying(), 1);
  EXPECT_TRUE(game->WaitUntil([] { return Gun().IsReady(); }, 4));
}

TEST_F(LauncherTest, TheSliderAimsAndItsReleaseShoots) {
  Play(1);
  const Rect slider = *Driver::ScreenRect(PlayUI::Instance->_aimSlider->object());
  game->Press(slider.Centre());
  // The point is a fifth of a width beyond the right end, so the slider must stop at its limit,
  // which stands for 10 degrees.
  game->Move(slider.PointAt({1.2f, 0.5f}));
  game->Release();
  EXPECT_NEAR(AngleOf(Balls().at(0)->Direction), 10, 0.01f);
}

TEST_F(LauncherTest, PausingWhileAimingShootsNothing) {
  Play(1);
  bot->Aim(DirectionAt(70));
  // The pause comes while the finger is still down, so the release that follows belongs to an aim
  // already dropped.
  game->Back();
  game->Release();
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(Dots().empty());
}

TEST_F(LauncherTest, EverySkinHasAPictureAndOnlyThePlainShapesComeInSizes) {
  Play(1);
  // The reference is kept through the whole loop, so UpdateBalls has to change this ball's look in
  // place.
  const SpriteRenderer& shape = *Balls().at(0)->_shape;
  for (std::size_t i = 0; i < kBallTypeNames.size(); ++i) {
    Hub().UseBall(BallType(i), 30);
    Gun().UpdateBalls();
    EXPECT_EQ(shape.sprite.Name(), "balls/" + std::string(kBallTypeNames[i]));
    // Compares two conditions, so it fails both when a type from 1 to 6 lacks the scale of 5 and
    // when another type has it.
    EXPECT_EQ(shape.object().LocalScale().x == 5, i >= 1 && i <= 6) << kBallTypeNames[i];
  }
}

TEST_F(LauncherTest, TheDemonstrationRunsFromThePreviewToTheFirstPress) {
  StartWithBot();
  Tap("Level1");
  Wait(1);
  // The level has begun but its board is still being presented, so the hint must wait until the
  // gun can shoot.
  EXPECT_FALSE(IsShown("AimHint"));
  ASSERT_TRUE(bot->WaitForTurn());
  Wait(1);
  EXPECT_TRUE(IsShown("AimHint"));
  const float earlier = Dots().at(1).x;
  Wait(1);
  // The second dot has moved to the right, so the shown aim is swinging and not a still picture.
  EXPECT_GT(Dots().at(1).x, earlier);

  bot->Shoot(DirectionAt(80));
  Wait(0.2);
  EXPECT_FALSE(IsShown("AimHint"));
  EXPECT_TRUE(Dots().empty());
  EXPECT_GT(Flying(), 0);
}

}  // namespace
}  // namespace quindle
