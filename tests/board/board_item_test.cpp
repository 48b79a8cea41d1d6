/*
 * Checks what using an item costs and what it does to the bricks. The tests lay out a small level
 * through the fixture, call UseItem on the hub and then read the board, the saved record or the
 * sent events. The second argument of UseItem is a price in rubies, and true as the third makes
 * the use free.
 */
#include "board/area_bricks.h"
#include "board/board_test.h"
#include "support/analytics.h"

namespace quindle {
namespace {

enum Item { kBlock, kRay, kAddBalls, kQuake, kRemoveLine, kRocket = 8 };

using Items = BoardTest;

TEST_F(Items, ArePaidFromStockOrRubiesOrRefusedWithoutAnyChange) {
  PlayerData record;
  record.Gem = 150;
  record.Items = {2, 0, 0, 0, 0};
  StartAtMenu(record);
  Play({{5, 5, 1, 100}});
  EXPECT_TRUE(Hub().UseItem(kBlock, 0, false));
  // None of this item is in stock, so the price is taken: 150 - 100 = 50 rubies. The same price
  // cannot be paid again from 50, and a price of 0 without stock is refused rather than given
  // away.
  EXPECT_TRUE(Hub().UseItem(kQuake, 100, false));
  const int left = NumberAt(5, 5);
  EXPECT_TRUE(left >= 71 && left <= 95) << left;
  EXPECT_FALSE(Hub().UseItem(kQuake, 100, false));
  EXPECT_FALSE(Hub().UseItem(kQuake, 0, false));
  EXPECT_TRUE(Hub().UseItem(kAddBalls, 0, true));
  EXPECT_TRUE(Hub().UseItem(6, 10, false)) << "an unknown item takes no payment";

  EXPECT_EQ(NumberAt(5, 5), left);
  EXPECT_GE(Balls().TotalBall(), 15);
  EXPECT_EQ(Saved().Gem, 50);
  EXPECT_EQ(Saved().Items, (std::vector{1, 0, 0, 0, 0}));
  std::vector<std::string> names;
  for (const auto& event : SentEvents(options.dataFolder, "use_item")) {
    names.push_back(event.at("item_name"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"item_ironblock", "item_quakeRuby", "item_addballs"}));
}

TEST_F(Items, ThatNeedABrickCostNothingWithoutOne) {
  Enter(Mode::Normal);
  // Row 12 lies above the eleven rows that are built, so the board starts empty. The items are
  // tried before any wait, because the board soon brings this row in by itself.
  Board().LoadLevelData(Level({{12, 0, 1, 5}}));
  const PlayerData before = Hub().GetData();
  EXPECT_FALSE(Hub().UseItem(kRay, 0, false));
  EXPECT_FALSE(Hub().UseItem(kRocket, 0, false));
  EXPECT_EQ(Hub().GetData(), before);
  Wait(1.3);
  EXPECT_EQ(NumberAt(12, 0), 5) << "a board that is built empty steps by itself";
}

TEST_F(Items, BlocksStandForOneTurnOnTheFarSide) {
  Play({{5, 5, 1, 100}});
  Balls().SetStartPoint({2, Balls().StartPoint().y});
  Hub().UseItem(kBlock, 0, true);
  // One brick and five blocks. With the balls at x = 2 the blocks fill x = -5 to -1.
  ASSERT_EQ(Board().object().ChildCount(), 6);
  EXPECT_EQ(Board().object().Child(1).Position(), Vec3(-5, -9, 0));
  EXPECT_EQ(Board().object().Child(5).Position(), Vec3(-1, -9, 0));
  Step();
  EXPECT_EQ(Board().object().ChildCount(), 1);
}

TEST_F(Items, RaysGoIntoFreeCellsAndStandInTheRowThatTheyHit) {
  const auto expectFourRaysInPlace = [] {
    const std::vector<BaseBrick*> old = Board().AllBricks();
    ASSERT_TRUE(Hub().UseItem(kRay, 0, true));
    const std::vector<BaseBrick*> all = Board().AllBricks();
    ASSERT_EQ(all.size(), old.size() + 4);
    // New bricks come last in the list, so the rays start at the old size.
    for (std::size_t i = old.size(); i < all.size(); ++i) {
      EXPECT_LE(all[i]->RestY(), 5);
      for (const BaseBrick* other : all) {
        EXPECT_EQ(other->Row == all[i]->Row, other->RestY() == all[i]->RestY());
        EXPECT_TRUE(other == all[i] || PlaceOf(other) != PlaceOf(all[i]));
      }
    }
  };
  std::vector<Placed> fullRow;
  for (int column = 0; column < 11; ++column) fullRow.push_back({6, column, 1, 9});
  Play(fullRow);
  Step();
  expectFourRaysInPlace();
  // The row that is hit has no free cell, so the last ray stands in the row below it.
  EXPECT_EQ(Board().AllBricks().back()->Row, 5);

  Enter(Mode::Classic);
  Step(2);
  expectFourRaysInPlace();
  expectFourRaysInPlace();
}

TEST_F(Items, RemoveLineTakesTheLowestScoringRowWhole) {
  Play(
      {{1, 0, BrickCode::kExtraBall}, {3, 0, 17, 99}, {3, 1, BrickCode::kExtraBall}, {4, 0, 1, 9}});
  // Row 1 holds just a pickup, which does not score, so row 3 is the lowest that counts. Its gate
  // goes in spite of its 99, and the extra ball beside it goes too.
  Hub().UseItem(kRemoveLine, 0, true);
  EXPECT_TRUE(At(1, 0) && At(4, 0));
  EXPECT_FALSE(At(3, 0) || At(3, 1));
}

TEST_F(Items, ABombTakesABricksPlaceWithoutScoringOrBlockingIt) {
  Play({{5, 5, 11, 9}});
  Hub().UseItem(kRocket, 0, false);
  EXPECT_TRUE(dynamic_cast<RocketBrick*>(At(5, 5)));
  EXPECT_EQ(NumberAt(5, 5), 25);
  EXPECT_EQ(Score(), 0);
  EXPECT_TRUE(Board().BlockedCells().empty());
}

TEST_F(Items, BombsDoNotReplaceEachOther) {
  for (int round = 0; round < 4; ++round) {
    Play({{5, 0, 1, 9}, {5, 1, 1, 9}, {5, 2, 1, 9}});
    for (int item = kRocket; item < kRocket + 3; ++item) Hub().UseItem(item, 0, true);
    // Three bombs of 25 make 75. Had one replaced another, a brick of 9 would be left: 25 + 25 + 9
    // = 59.
    EXPECT_EQ(NumberAt(5, 0) + NumberAt(5, 1) + NumberAt(5, 2), 75);
  }
}

}  // namespace
}  // namespace quindle
