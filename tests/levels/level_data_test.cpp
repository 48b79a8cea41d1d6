/*
 * Draws many random boards and checks the rules that hold on every one as well as the spread over
 * all of them. A LevelData built from a mode carries a grid of codes and a matching grid of
 * numbers, in which 0 means an empty cell. Rules for a single board are asserted inside the loops,
 * while the collected sets and counts are judged after them, when rarer draws have had their
 * chance to appear.
 */
#include "board/level_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "support/world_test.h"

namespace quindle {
namespace {

class RandomBoards : public engine::WorldTest {};

int Filled(const Row& row) {
  return static_cast<int>(std::ssize(row.Column) - std::ranges::count(row.Column, 0));
}

TEST_F(RandomBoards, HundredBallsKeepsItsShapeAndItsThreeCrossRays) {
  std::map<int, int> numbers;
  std::set<int> codes;
  for (int round = 0; round < 300; ++round) {
    const LevelData level(Mode::_100Ball);
    ASSERT_EQ(level.StartBall, 100);
    ASSERT_EQ(level.rowIndex.size(), 11u);
    int crossRays = 0;
    for (int y = 0; y < 11; ++y) {
      const Row& row = level.rowIndex[y];
      ASSERT_EQ(row.Column.size(), 11u);
      const int size = Filled(row);
      // Rows 0 to 7 hold 4 to 6 bricks or 9, row 8 holds 3, and the last two are empty.
      if (y >= 8) {
        ASSERT_EQ(size, y == 8 ? 3 : 0);
      } else if (size < 4 || size > 6) {
        ASSERT_EQ(size, 9);
        // Two rows of nine may not touch. The index y + 1 is at most 8 here, so it stays inside
        // the grid.
        ASSERT_NE(Filled(level.rowIndex[y + 1]), 9);
      }
      // With at most one in a row and three in all, the cross rays lie in three different rows.
      ASSERT_LE(std::ranges::count(row.Column, 9), 1);
      crossRays += static_cast<int>(std::ranges::count(row.Column, 9));
      for (int x = 0; x < 11; ++x) {
        ASSERT_EQ(row.Column[x] == 0, level.NumberAt(y, x) == 0);
        codes.insert(row.Column[x]);
        if (row.Column[x] != 0) ++numbers[level.NumberAt(y, x)];
      }
    }
    ASSERT_EQ(crossRays, 3);
  }
  EXPECT_EQ(codes, (std::set{0, 1, 3, 4, 5, 6, 9}));
  const int low = numbers[23] + numbers[32];
  const int middle = numbers[39] + numbers[41];
  const int high = numbers[59] + numbers[69];
  // The lookups above add any absent key, so a size of six means that no other number was drawn.
  EXPECT_EQ(numbers.size(), 6u);
  // The three pairs share the bricks at about 62, 29 and 9 percent.
  EXPECT_NEAR(100.0 * low / (low + middle + high), 62, 5);
  EXPECT_NEAR(100.0 * middle / (low + middle + high), 29, 3);
}

TEST_F(RandomBoards, ClassicStartsWithOneRowOfOnesAndAnExtraBall) {
  std::set<int> totals;
  for (int round = 0; round < 200; ++round) {
    const LevelData level(Mode::Classic);
    ASSERT_EQ(level.StartBall, 1);
    ASSERT_EQ(level.rowIndex.size(), 11u);
    const std::vector<int>& row = level.rowIndex[0].Column;
    // Eleven cells are in play and a twelfth, left empty, closes the row.
    ASSERT_EQ(row.size(), 12u);
    ASSERT_EQ(row.back(), 0);
    ASSERT_EQ(std::ranges::count(row, 21), 1);
    ASSERT_EQ(std::ranges::count(level.rowValue[0].Column, 1), level.GetTotalBrick());
    totals.insert(level.GetTotalBrick());
  }
  EXPECT_EQ(totals, (std::set{3, 4, 5, 6}));
}

TEST_F(RandomBoards, OtherModesDrawNothing) {
  EXPECT_EQ(LevelData(Mode::Gravity).GetTotalBrick(), 6);
  LevelData level(Mode::Happy);
  // The board stays empty until TestAll fills it.
  EXPECT_TRUE(level.rowIndex.empty());
  level.TestAll();
  EXPECT_EQ(level.GetTotalBrick(), 270);
  EXPECT_EQ(level.StartBall, 10);
}

}  // namespace
}  // namespace quindle
