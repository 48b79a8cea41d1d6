/*
 * Checks how single bricks take hits, score, change colour and leave debris. Most tests place a
 * few bricks, hit them directly and read their numbers, so no ball is involved. The pickup test
 * does shoot, since pickups act on passing balls, and the last test reads the brick table without
 * playing.
 */
#include "board/board_test.h"
#include "board/simple_bricks.h"
#include "core/effects.h"
#include "engine/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/text.h"
#include "engine/render/world_renderers.h"
#include "scene/board/brick_templates.h"
#include "scene/layers.h"

namespace quindle {
namespace {

using Bricks = BoardTest;

TEST_F(Bricks, BreakOnceAndScoreMoreForEachBreakOfATurn) {
  Play({{1, 0, 1, 5}, {1, 1, 3, 5}, {1, 2, 1, 5}, {1, 3, 1, 5}});
  BaseBrick& brick = *At(1, 0);
  Hit(1, 0, 2);
  EXPECT_EQ(brick.Score->GetText(), "3");
  brick.TakeHit(kLethalHit, false, false);
  // A second lethal hit on a broken brick must not score again.
  brick.TakeHit(kLethalHit, false, false);
  EXPECT_EQ(brick.Point(), 0);
  EXPECT_EQ(Score(), 10);
  Hit(1, 1);
  // The second break of a turn is worth 20, so 10 + 20 = 30. The step starts a new turn, and the
  // next break adds 10 again.
  EXPECT_EQ(Score(), 30);
  Step();
  Hit(1, 2);
  EXPECT_EQ(Score(), 40);
}

TEST_F(Bricks, DriftFromOneColourToTheOtherUnlessTheyStartLow) {
  Play({{1, 0, 1, 40}, {1, 1, 1, 19}, {1, 2, BrickCode::kArmoured, 7}});
  const auto pair = *GeneralConfig::Instance->FindCoupleColor(ColorType::Normal);
  EXPECT_EQ(At(1, 0)->_mesh->color, pair.ColorFrom);
  EXPECT_EQ(At(1, 1)->_mesh->color, pair.ColorTo);
  EXPECT_EQ(NumberAt(1, 2), 14);
  // Taking 20 from 40 leaves half, so the colour is midway between the two. The brick that starts
  // at 19 has the end colour from the beginning.
  Hit(1, 0, 20);
  Wait(0.2);
  EXPECT_EQ(At(1, 0)->_mesh->color, Lerp(pair.ColorFrom, pair.ColorTo, 0.5f));
}

TEST_F(Bricks, LeaveNoSeamBetweenNeighbours) {
  Play({{1, 4, 1, 5}, {1, 5, 1, 5}});
  // The bricks are centred at x = -1 and 0, so they meet at -0.5. A ball-like circle is sent up at
  // small intervals across that joint. A sideways part in the normal would deflect a ball that
  // should bounce straight back.
  for (float x = -0.7f; x < -0.3f; x += 0.01f) {
    const auto hit =
        Service<PhysicsWorld>().CircleCast({x, -8}, 1 / 6.f, {0, 1}, 10, 1 << Layers::kBrick);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->normal.x, 0, 0.01f) << x;
    EXPECT_NEAR(hit->point.y, -5.5f, 0.015f) << x;
  }
}

TEST_F(Bricks, GatesAlternateAndOnlyItemsGetThroughAClosedOne) {
  Play({{5, 0, 16, 9}, {5, 1, 17, 9}});
  // Code 16 starts open and drops to 8, while code 17 starts closed and keeps its 9. A step swaps
  // them. The last argument of TakeHit marks an item's hit, which takes 3 from the closed gate: 8
  // - 3 = 5.
  Hit(5, 0, 1);
  Hit(5, 1, 1);
  EXPECT_EQ(std::pair(NumberAt(5, 0), NumberAt(5, 1)), std::pair(8, 9));
  Step();
  Hit(5, 0, 1);
  Hit(5, 1, 1);
  EXPECT_EQ(std::pair(NumberAt(5, 0), NumberAt(5, 1)), std::pair(8, 8));
  At(5, 0)->TakeHit(3, false, true);
  EXPECT_EQ(NumberAt(5, 0), 5);
}

TEST_F(Bricks, PickupsActOnPassingBallsAndAreGoneAfterTheTurn) {
  Play({{1, 5, 23}, {2, 5, BrickCode::kHorizontalRay}, {2, 0, 1, 500}, {3, 5, 24}, {9, 0, 8}}, 1);
  Shoot();
  WaitForTurnEnd();
  EXPECT_EQ(Balls().TotalBall(), 4);
  EXPECT_LE(NumberAt(2, 0), 498);
  EXPECT_NE(Balls().StartPoint().x, 0) << "the turning brick deflects the ball";
  EXPECT_FALSE(At(1, 5) || At(2, 5) || At(3, 5));
}

TEST_F(Bricks, DebrisFollowsTheSkinAndIsReused) {
  // The brick of 9 stays whole, so that breaking the others does not clear the board and set it
  // moving.
  Play({{1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}, {5, 5, 1, 9}});
  Object& debris = EffectDestroy::Instance->object();
  const Color colour = At(1, 0)->CoupleColor.ColorTo;
  Hit(1, 0);
  const Handle<Object> first = debris.Child(0);
  EXPECT_EQ(first->Require<ParticleSystem>().color, colour);
  EXPECT_EQ(TextOf("ScoreJump"), "10");
  Wait(1.5);
  EXPECT_EQ(debris.ChildCount(), 0);

  Hit(1, 1);
  // The debris of the first break had left the parent by now, and the same object is back for the
  // second.
  EXPECT_EQ(first, &debris.Child(0));
  EXPECT_EQ(ScoreJump::Instance->object().ChildCount(), 1);
  Hub().UseEffect(EffectType::Heart);
  Hit(1, 2);
  EXPECT_EQ(debris.Child(1).Name(), "EffectHeart");
  // The heart keeps its own white, unlike the default debris, which takes the brick's colour.
  EXPECT_EQ(debris.Child(1).Require<ParticleSystem>().color, Color::White());
}

TEST_F(Bricks, ADamagedTableIsRefusedByEntry) {
  StartAtMenu();
  std::string text = ReadAsset("tables/bricks.json");
  // The first gate is entry 15 of the templates, and the message has to lead to it by table, index
  // and field.
  text.replace(text.find("\"Gate\""), 6, "\"Door\"");
  try {
    ReadBrickTemplates(Table::Parse(text, "bricks.json")["templates"], *GeneralConfig::Instance);
    FAIL();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "bricks.json: templates[15].kind: unknown name \"Door\"");
  }
}

}  // namespace
}  // namespace quindle
