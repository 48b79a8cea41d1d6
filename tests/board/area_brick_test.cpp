/*
 * Checks the bricks that affect others by laying out small boards, hitting a brick and reading
 * what is left. An entry given to Play starts with row, column and kind, and then the number on
 * the brick where it has one. Many effects take time, so the tests wait between the hit and the
 * checks, and some look while the effect is still under way.
 */
#include "board/area_bricks.h"
#include "board/board_test.h"

namespace quindle {
namespace {

constexpr int kBlast = 29, kBurstRow = 30, kBurstColumn = 31, kSuperBomb = 77, kClosedGate = 17;

using AreaBricks = BoardTest;

TEST_F(AreaBricks, BlastTakesThreeRowsByFiveColumnsAndScoresLast) {
  Play({{5, 4, kBlast, 1},
        {4, 2, 1, 99},
        {6, 6, kClosedGate, 99},
        {5, 5, BrickCode::kExtraBall},
        {5, 7, 1, 9},
        {7, 4, 1, 9}});
  Hit(5, 4);
  // Around (5, 4) the blast covers rows 4 to 6 and columns 2 to 6. Two of these bricks are at its
  // corners; (5, 7) and (7, 4) are just outside and keep their 9 each.
  EXPECT_FALSE(At(4, 2) || At(6, 6) || At(5, 5));
  EXPECT_EQ(NumberAt(5, 7) + NumberAt(7, 4), 18);
  EXPECT_EQ(Score(), 30);
  Wait(0.3);
  EXPECT_FALSE(At(5, 4));
  EXPECT_EQ(Score(), 60);
}

TEST_F(AreaBricks, CrossClearsItsLinesButForWhatIgnoresEffects) {
  Play({{5, 5, BrickCode::kCrossBomb, 1},
        {5, 0, 1, 99},
        {11, 5, 4, 99},
        {6, 6, 1, 9},
        {5, 1, BrickCode::kExtraBall},
        {5, 2, BrickCode::kLaserBomb, 7},
        {5, 3, BrickCode::kVerticalRay}});
  Hit(5, 5);
  EXPECT_FALSE(At(5, 0) || At(11, 5));
  // These are in the cross's row and still stay, as does the laser bomb with its 7. The brick at
  // (6, 6) is on neither line.
  EXPECT_TRUE(At(5, 1) && At(5, 3));
  EXPECT_EQ(NumberAt(5, 2), 7);
  EXPECT_EQ(NumberAt(6, 6), 9);
  Step();
  EXPECT_FALSE(At(5, 3)) << "a ray that was touched goes at the step";
}

TEST_F(AreaBricks, BeamsGrowAndShrinkAtEveryHit) {
  Play({{5, 5, BrickCode::kHorizontalRay}, {1, 0, 1, 9}});
  const Object& beam = *At(5, 5)->object().Require<BeamBrick>().Effects.at(0);
  // The second pass shows that the beam grows again after it has shrunk to 0.
  for (int hit = 0; hit < 2; ++hit) {
    Hit(5, 5, 1);
    Wait(0.1);
    EXPECT_NEAR(beam.LocalScale().y, 50, 1);
    Wait(0.15);
    EXPECT_EQ(beam.LocalScale().y, 0);
  }
}

TEST_F(AreaBricks, DisappearingRaysSetEachOtherOff) {
  Play({{5, 0, kBurstRow, 1},
        {5, 4, kBurstColumn, 10},
        {5, 8, 1, 25},
        {9, 4, 1, 25},
        {9, 8, 1, 25}});
  Hit(5, 0);
  Wait(0.3);
  EXPECT_FALSE(At(5, 0) || At(5, 4));
  // The row burst takes 10 from (5, 8) and from the column burst, which then goes off and takes 10
  // from (9, 4). The brick at (9, 8) is in neither line.
  EXPECT_EQ((std::array{NumberAt(5, 8), NumberAt(9, 4), NumberAt(9, 8)}), (std::array{15, 15, 25}));
}

TEST_F(AreaBricks, LaserKeepsItsTargetsAndNeedsSixBricksToFindThem) {
  // What each brick has lost, since they all start at 100.
  const auto numbers = [] {
    std::vector<int> all;
    for (const BaseBrick* brick : Board().AllBricks()) all.push_back(100 - brick->Point());
    return all;
  };
  std::vector<Placed> bricks{{1, 0, BrickCode::kLaserBomb, 100}};
  for (int column = 0; column < 4; ++column) bricks.push_back({3, column, 1, 100});
  Play(bricks);
  Hit(1, 0, 3);
  // With five bricks on the board, the laser among them, only the laser itself loses its 3.
  EXPECT_EQ(numbers(), (std::vector{3, 0, 0, 0, 0}));

  // Added to the first five, these make 16 bricks.
  for (int column = 0; column < 11; ++column) bricks.push_back({4, column, 1, 100});
  Play(bricks);
  Hit(1, 0, 3);
  std::vector<int> expected = numbers();
  EXPECT_GT(std::count(expected.begin() + 1, expected.end(), 3), 0);
  // The same targets must lose the same again, so 3 becomes 6 and an untouched brick stays at 0.
  for (int& lost : expected) lost *= 2;
  Hit(1, 0, 3);
  EXPECT_EQ(numbers(), expected);
}

TEST_F(AreaBricks, LightningIsShownAMomentAfterEachHit) {
  Play({{5, 5, BrickCode::kLaserBomb, 25}});
  const Object& bolts = *At(5, 5)->object().Require<LaserBrick>().lightningBolt;
  // The hits come one frame apart, so each must find or make the bolts visible; 0.1 after the last
  // they are hidden.
  for (int hit = 0; hit < 5; ++hit) {
    Hit(5, 5, 1);
    game->Frame();
    EXPECT_TRUE(bolts.ActiveSelf());
  }
  Wait(0.1);
  EXPECT_FALSE(bolts.ActiveSelf());
}

TEST_F(AreaBricks, RocketsFlyIntoTheQuadrantsOrElseAtTheFirstBricks) {
  Play({{1, 5, 1, 9},
        {2, 1, BrickCode::kLaserBomb, 9},
        {3, 2, 1, 9},
        {3, 8, 1, 9},
        {5, 5, BrickCode::kRocket, 1},
        {7, 2, 1, 9},
        {8, 1, 1, 9}});
  Hit(5, 5);
  Wait(0.4);
  // The rockets are still flying at 0.4 and have landed by 0.6.
  EXPECT_TRUE(At(3, 2));
  Wait(0.2);
  EXPECT_FALSE(At(3, 2) || At(3, 8) || At(7, 2));
  EXPECT_FALSE(At(1, 5)) << "nothing is up and to the right";
  EXPECT_TRUE(At(2, 1) && At(8, 1));
}

TEST_F(AreaBricks, BombWaveSpreadsAndOutlivesItsBomb) {
  Play({{11, 0, kSuperBomb, 1}, {11, 2, 1, 999}, {11, 10, 1, 999}, {12, 5, 1, 999}}, 1);
  Hit(11, 0);
  Wait(0.5);
  EXPECT_FALSE(At(11, 0) || At(11, 2));
  // A new shot must not stop the wave, which reaches column 10 only about 2 seconds after the hit.
  Shoot();
  Wait(1.4);
  EXPECT_TRUE(At(11, 10));
  Wait(0.2);
  EXPECT_FALSE(At(11, 10));
}

TEST_F(AreaBricks, AWaveStandsStillWhilePausedAndItsTurnIsJudgedWhenItHasLanded) {
  Play({{1, 0, 1, 9}, {11, 10, kSuperBomb, 1}});
  Step(3);
  Hit(11, 10);
  Screen().ChangeState(StatePlayPanel::Pause);
  // Longer than the 4 seconds in which the wave finishes below, so only the pause can have held
  // it.
  Wait(5);
  EXPECT_TRUE(At(1, 0) && At(11, 10));
  EXPECT_EQ(Score(), 0);

  Screen().ChangeState(StatePlayPanel::Play);
  // As the last ball comes back, with the wave still on its way to the brick on the line.
  Board().DownMapGen();
  Wait(1);
  ASSERT_TRUE(At(1, 0));
  EXPECT_FALSE(Board().CanShoot());
  Wait(3);
  EXPECT_EQ(State(), StatePlayPanel::Win);
  EXPECT_EQ(Score(), 30);
}

TEST_F(AreaBricks, ATurnIsJudgedWhenItsRocketsHaveLanded) {
  Play({{1, 0, 1, 9}, {5, 5, BrickCode::kRocket, 1}});
  Step(3);
  Hit(5, 5);
  // Ends the turn in mid-flight. The brick is still there at that moment, so a win shows that the
  // judgement waited.
  Board().DownMapGen();
  Wait(0.3);
  ASSERT_TRUE(At(1, 0)) << "the rockets are still on their way to the brick on the line";
  Wait(1);
  EXPECT_EQ(State(), StatePlayPanel::Win);
}

TEST_F(AreaBricks, AChainEndsWhereUndoReplayOrHomeCutsIt) {
  std::vector<Placed> bricks;
  const int kinds[] = {kBlast,
                       1,
                       BrickCode::kRocket,
                       1,
                       kSuperBomb,
                       BrickCode::kCrossBomb,
                       1,
                       kBurstRow,
                       1,
                       BrickCode::kLaserBomb,
                       1,
                       1,
                       1};
  // Five rows from 7 to 11, at the even columns 0 to 10: i = 8 gives row 8, column 4. This puts a
  // rocket at (7, 4) and a super bomb at (7, 8), the two that are hit.
  for (int i = 0; i < 30; ++i) bricks.push_back({7 + i / 6, i % 6 * 2, kinds[i % 13], 50});
  const auto setOffChain = [&](double seconds) {
    Play(bricks, 1);
    Shoot(0.99f);
    Hit(7, 4);
    Hit(7, 8);
    Wait(seconds);
  };

  // Cuts the chain at once and at three later moments, when different effects may be under way.
  // The wait of 3 after each cut gives a leftover effect time to show itself.
  for (const double seconds : {0.0, 0.2, 0.45, 0.9}) {
    SCOPED_TRACE(seconds);
    setOffChain(seconds);
    Hub().UndoFunction();
    Wait(3);
    for (const Placed& brick : bricks) ASSERT_EQ(NumberAt(brick.row, brick.column), 50);
    EXPECT_EQ(Score(), 0);

    setOffChain(seconds);
    Hub().PlayGame(Mode::Classic);
    const auto fresh = Board().AllBricks();
    Wait(3);
    // Compares the bricks themselves, so one removed or replaced by the old chain would be
    // noticed.
    EXPECT_EQ(Board().AllBricks(), fresh);
    EXPECT_EQ(Score(), 0);

    setOffChain(seconds);
    const int score = Score();
    Hub().EndPlay();
    Wait(3);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Hub().LevelCanPlay(), 0);
  }
}

}  // namespace
}  // namespace quindle
