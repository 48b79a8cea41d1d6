/*
 * Keeps the cells that hold bricks back while the rest of the board moves, as (row, column) pairs
 * in _listBlockDontMove. A step adds to the list from the bottom up, moves the bricks that rest on
 * no held cell, and then raises the labels of the held ones. RemoveBlock later frees a column from
 * the given cell upwards.
 */
#include <algorithm>

#include "board/board.h"
#include "engine/log.h"

namespace quindle {

bool GenFollowData::IsBlocked(Cell cell) const {
  return std::ranges::find(_listBlockDontMove, cell) != _listBlockDontMove.end();
}

bool GenFollowData::CheckBlock(int row, int column) const {
  std::vector<Cell> inColumn = _listBlockDontMove;
  std::erase_if(inColumn, [column](Cell cell) { return cell.second != column; });
  return CheckBlock(row, inColumn);
}

bool GenFollowData::CheckBlock(int row, const std::vector<Cell>& listBlock) {
  return std::ranges::find(listBlock, row - 1, &Cell::first) != listBlock.end();
}

BaseBrick* GenFollowData::StandingAt(Cell cell) const {
  for (const Handle<BaseBrick>& brick : _mapGen) {
    if (Cell(brick->Row, brick->Column) == cell && brick->IsStanding()) return brick.Get();
  }
  return nullptr;
}

void GenFollowData::Block(BaseBrick& brick) {
  brick.ActionWhenFinish.AddOnce(this, &GenFollowData::RemoveBlock);
  const Cell cell(brick.Row, brick.Column);
  if (!IsBlocked(cell)) _listBlockDontMove.push_back(cell);
}

// A brick that stays behind takes the label of the row that arrives beside it.
void GenFollowData::IncreaseBlock() {
  // The bricks go first because IsBlocked compares them with the old labels: were the cells raised
  // first, a brick at row 3 would no longer match its cell, now at row 4.
  ForEachBrick([this](BaseBrick& brick) {
    if (IsBlocked({brick.Row, brick.Column})) ++brick.Row;
  });
  for (Cell& cell : _listBlockDontMove) ++cell.first;
}

// An immovable brick further up goes on carrying what is above it.
void GenFollowData::RemoveBlock(int row, int column) {
  // With cells held at rows 4, 5 and 6 and an immovable brick at 6, freeing row 4 once its brick
  // is gone also frees 5, and 6 stays.
  for (Cell cell(row, column); IsBlocked(cell); ++cell.first) {
    const BaseBrick* brick = StandingAt(cell);
    if (brick && !brick->CanMove) return;
    std::erase(_listBlockDontMove, cell);
  }
}

void GenFollowData::ShowBrickBlocked() const {
  if (_listBlockDontMove.empty() || !Log::IsEnabled()) return;
  std::vector<Cell> cells = _listBlockDontMove;
  std::ranges::sort(cells);
  std::string text = "Block brick \n";
  int lastRow = cells.front().first;
  for (const auto& [row, column] : cells) {
    if (std::exchange(lastRow, row) != row) text += '\n';
    text += fmt::format("[{}|{}]", row, column);
  }
  Log::Info("{}", text);
}

}  // namespace quindle
