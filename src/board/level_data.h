// One level of any mode, and the random boards of the modes that have no stored level.
#pragma once

#include <vector>

#include "core/enums.h"

namespace quindle {

struct Row {
  std::vector<int> Column;

  bool operator==(const Row&) const = default;
};

class LevelData {
 public:
  static constexpr int kColumns = 11;
  static constexpr int kGravityColumns = 6;

  // Gravity, Classic and 100 balls draw a board; for every other mode a loader fills the grids.
  explicit LevelData(Mode mode = Mode::Normal);

  int StartBall = 10;
  int id = 0;
  // Brick codes and starting numbers. Row 0 is the top of the level, and the last to enter play.
  // Rows may differ in length.
  std::vector<Row> rowIndex;
  std::vector<Row> rowValue;

  // 0, which keeps the template's own number, where the number grid has no such cell.
  int NumberAt(int row, int column) const;
  // Every cell that is not empty, scoring or not.
  int GetTotalBrick() const;
  // Replaces the grids by a tall, solid block.
  void TestAll();
  void AddBlankRow(bool isGravity);

  // The draws of a 100-balls board: a row's size, a number plus one, and a code.
  static int RandomNumberCell100Ball();
  int RandomACell();
  int RandomIdCell(int rowid);

 private:
  void GenerateMap100Ball();
  void GenerateMapClassic();
  void GenerateMapGravity();

  // What is left of the quota of the low, middle and high numbers.
  int count60 = 0;
  int count30 = 0;
  int count10 = 0;
  // The row of the last cross ray, and how many there are so far.
  int rndId9 = 0;
  int countId9 = 0;
};

}  // namespace quindle
