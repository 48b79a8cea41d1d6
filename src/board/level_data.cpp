/*
 * Draws the starting boards of the modes without stored levels as two grids, one of brick codes
 * and one of numbers. The constructor picks the generator, and each generator adds its rows to
 * both grids in step, so that a cell has the same row and column in both. A 100-balls board is
 * drawn in three stages: row sizes, then numbers under a quota, then the cells. Those draws count
 * in member fields, so the generator must reset them first.
 */
#include "board/level_data.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "board/brick_codes.h"
#include "board/random_draws.h"
#include "engine/random.h"

namespace quindle {
namespace {

using engine::Random;

constexpr int kLongRow = 9;

// Seven squares in ten; the four triangles share the rest. `roll` is from 0 to 10.
int NumberedCode(float roll) {
  if (roll < 7) return BrickCode::kSquare;
  if (roll < 7.75f) return 3;
  if (roll < 8.5f) return 4;
  return roll < 9.25f ? 5 : 6;
}

int EitherOf(int first, int second) { return Random().Float(-1, 1) < 0 ? first : second; }

Row FilledRow(int length, int value) { return {std::vector<int>(length, value)}; }

}  // namespace

LevelData::LevelData(Mode mode) {
  if (mode == Mode::Gravity) GenerateMapGravity();
  if (mode == Mode::Classic) GenerateMapClassic();
  if (mode == Mode::_100Ball) GenerateMap100Ball();
}

int LevelData::NumberAt(int row, int column) const {
  if (row < 0 || row >= std::ssize(rowValue)) return 0;
  const std::vector<int>& numbers = rowValue[row].Column;
  return column >= 0 && column < std::ssize(numbers) ? numbers[column] : 0;
}

int LevelData::GetTotalBrick() const {
  std::ptrdiff_t total = 0;
  for (const Row& row : rowIndex) {
    total += std::ranges::count_if(row.Column, [](int code) { return code > 0; });
  }
  return static_cast<int>(total);
}

void LevelData::TestAll() {
  const auto block = [](int value) {
    Row row = FilledRow(kColumns, value);
    // The outer columns stay empty, which leaves a block 9 wide and 30 high.
    row.Column.front() = row.Column.back() = 0;
    return std::vector<Row>(30, row);
  };
  rowIndex = block(BrickCode::kSquare);
  rowValue = block(50);
}

void LevelData::AddBlankRow(bool isGravity) {
  const Row blank = FilledRow(isGravity ? kGravityColumns : kColumns, 0);
  rowIndex.push_back(blank);
  rowValue.push_back(blank);
}

int LevelData::RandomNumberCell100Ball() { return Roll() < 5 ? kLongRow : Random().Int(4, 7); }

int LevelData::RandomACell() {
  float roll = Roll();
  // Once the middle quota is used up, all further numbers are low. If the low quota runs out
  // first, middle ones follow until theirs is gone too. High numbers come up only while both last.
  if (count30 == 0) {
    roll = 5;
  } else if (count60 == 0) {
    roll = 8;
  }
  if (roll < 6) {
    --count60;
    return EitherOf(24, 33);
  }
  if (roll < 9) {
    --count30;
    return EitherOf(42, 40);
  }
  --count10;
  return EitherOf(60, 70);
}

int LevelData::RandomIdCell(int rowid) {
  const float roll = Roll();
  // At least one row lies between two cross bursts. As rndId9 starts at 0, row 2 is the first that
  // can draw one.
  const bool isDrawn = rndId9 < rowid - 1 && roll < 4;
  // Rows 3, 5 and 7 make up for missed draws, so every board gets its three.
  const bool isOverdue = rowid == 3 + 2 * countId9;
  if (countId9 >= 3 || !(isDrawn || isOverdue)) return NumberedCode(roll);
  rndId9 = rowid;
  ++countId9;
  return BrickCode::kCrossBurst;
}

void LevelData::GenerateMap100Ball() {
  StartBall = 100;
  constexpr int kLastRow = 8;
  std::array<int, kLastRow + 1> sizes{};
  for (int row = 0; row < kLastRow; ++row) {
    const bool followsLongRow = row > 0 && sizes[row - 1] == kLongRow;
    // At most 7 after a long row, so two long rows never touch.
    sizes[row] = followsLongRow ? Random().Int(4, 7) : RandomNumberCell100Ball();
  }
  sizes[kLastRow] = 3;

  const int sum = std::accumulate(sizes.begin(), sizes.end(), 0);
  rndId9 = countId9 = 0;
  count60 = static_cast<int>(static_cast<float>(sum) * 0.6f);
  count30 = static_cast<int>(static_cast<float>(sum) * 0.3f);
  // The remainder takes up what rounding down loses: 47 cells give 28 low, 14 middle and 5 high.
  count10 = sum - count60 - count30;
  std::vector<int> numbers(sum);
  // The draws are one too high, so 24 is stored as 23.
  for (int& number : numbers) number = RandomACell() - 1;

  auto nextNumber = numbers.begin();
  for (int row = 0; row <= kLastRow; ++row) {
    AddBlankRow(false);
    int left = sizes[row];
    const auto isDrawn = [&] {
      return row == kLastRow ? Random().Float(0, 3) < 1 : Roll() < static_cast<float>(left);
    };
    for (int column = 0; column < kColumns && left > 0; ++column) {
      // A cell is skipped only while enough columns remain. With 4 bricks left at column 7,
      // columns 7 to 10 are all filled, so each row gets its exact size and the numbers come out
      // even.
      if (column + left < kColumns && !isDrawn()) continue;
      rowIndex[row].Column[column] = RandomIdCell(row);
      rowValue[row].Column[column] = *nextNumber++;
      --left;
    }
  }
  AddBlankRow(false);
  AddBlankRow(false);
}

void LevelData::GenerateMapClassic() {
  StartBall = 1;
  std::vector<int> pool = ColumnPool(kColumns);
  // The row is one cell wider than the board; that cell stays empty.
  Row codes = FilledRow(kColumns + 1, 0);
  Row numbers = codes;
  codes.Column[TakeAny(pool)] = BrickCode::kExtraBall;
  for (int left = Random().Int(2, 6); left > 0; --left)
    codes.Column[TakeAny(pool)] = BrickCode::kSquare;
  for (int column = 0; column < kColumns; ++column) {
    int& code = codes.Column[column];
    // The squares placed above only mark cells; here each gets its final shape. The extra ball
    // keeps its code.
    if (code == BrickCode::kSquare) code = NumberedCode(Roll());
    if (code != 0) numbers.Column[column] = 1;
  }
  rowIndex.push_back(codes);
  rowValue.push_back(numbers);
  // Together with the row above this makes a board of 11 rows, filled only at the top.
  for (int row = 0; row < 10; ++row) AddBlankRow(false);
}

void LevelData::GenerateMapGravity() {
  StartBall = 1;
  rowIndex.push_back(FilledRow(kGravityColumns, BrickCode::kSquare));
  rowValue.push_back(FilledRow(kGravityColumns, 1));
}

}  // namespace quindle
