/*
 * Creates the rows that enter the board, read from the level or drawn at random for Classic and
 * Gravity. All of them place bricks through EnterBrick with a row label, the same label that the
 * list of held cells uses. PlaceLevelRow serves both the build and GenerateOneRow, which runs
 * after a step has made room at the top. AddOneRow, by contrast, runs before the bricks move.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "board/area_bricks.h"
#include "board/board.h"
#include "board/level_data.h"
#include "board/random_draws.h"
#include "engine/random.h"
#include "play/gravity/brick_gravity.h"

namespace quindle {
namespace {

// Kinds index _bricksGravity; those from here up count as special.
constexpr int kPowerKind = 4;
constexpr int kExtraBallKind = 5;

// A square or one of the four triangles, for a Classic row.
int RandomIdCell() {
  const float roll = Roll();
  if (roll < 3) return BrickCode::kSquare;
  if (roll < 4.5f) return 3;
  if (roll < 6) return 4;
  return roll < 8 ? 5 : 6;
}

// A row has one special brick at most; a row of the build has exactly one, an extra ball.
int RandomGravityKind(bool first, bool hasSpecial, int index) {
  const float roll = Roll();
  if (!hasSpecial && roll < 1.5f) return roll < 1 || first ? kExtraBallKind : kPowerKind;
  const int plain = Random().Int(0, kPowerKind);
  // A row of the build has at least five bricks, so index 4 is reached and the extra ball is
  // forced there at the latest.
  return first && !hasSpecial && index >= 4 ? kExtraBallKind : plain;
}

int TakeFromBudget(int& budget, int bricksLeft) {
  // With 20 left for 4 bricks the even share is 5, and the brick gets 3 to 5. No share exceeds the
  // even one, so the budget never goes below zero; once it is too small to share, bricks still get
  // 1.
  const int even = budget / bricksLeft;
  const auto most = static_cast<float>(even);
  const int share = even < 3 ? even : static_cast<int>(std::ceil(Random().Float(most / 2, most)));
  budget -= share;
  return std::max(share, 1);
}

}  // namespace

// Codes without an entry, 35 among them, keep the colour of their template.
std::optional<Color> InterestTripColor(int code) {
  switch (code) {
    case 32: return Color::Bytes(193, 25, 25);
    case 33: return Color::Bytes(208, 93, 36);
    case 34: return Color::Bytes(23, 142, 74);
    case 36: return Color::Bytes(131, 31, 243);
    case 37: return Color::Bytes(46, 123, 201);
    case 38: return Color::White();
    default: return std::nullopt;
  }
}

// --- The rows of the level ---

// A row that had to wait takes the label of the slot it enters, so that labels stay in step.
int GenFollowData::NextRowLabel() const { return std::max(_currentRow, countRowForItemRay - 1); }

const std::vector<int>& GenFollowData::NextRowCodes() const {
  // The rows are read from the last to the first: with 30 rows, _currentRow 1 reads index 29. Past
  // the top row the index wraps and at() throws, so callers compare _currentRow with LevelRows()
  // first.
  return _level->rowIndex.at(static_cast<std::size_t>(LevelRows() - _currentRow)).Column;
}

bool GenFollowData::IsEntryBlocked(int column) const {
  return CheckBlock(NextRowLabel(), column) || IsBlocked({NextRowLabel(), column});
}

// True means that no brick of the next row could enter, and GenerateOneRow then waits. A single
// filled column that is open makes it false.
bool GenFollowData::CheckCanGen() const {
  int column = 0;
  for (const int code : NextRowCodes()) {
    if (code > 0 && !IsEntryBlocked(column)) return false;
    ++column;
  }
  return true;
}

void GenFollowData::PlaceLevelRow(int slot) {
  // Read before _currentRow advances. The build ignores held cells, while a later row leaves out
  // the bricks whose column is held.
  const bool isBuilding = _currentRow <= _builtRows;
  int column = -1;
  for (const int code : NextRowCodes()) {
    ++column;
    if (code <= 0 || (!isBuilding && IsEntryBlocked(column))) continue;
    BaseBrick& brick =
        EnterBrick(TemplateOf(code), {NextRowLabel(), column}, _grid.Centre(column, slot));
    if (CurrentMode() == Mode::NewMaps) {
      if (const auto color = InterestTripColor(code)) brick.SetColor(*color);
    }
    const int number = _level->NumberAt(LevelRows() - _currentRow, column);
    if (number != 0) brick.SetPoint(number, false);
    // The cell is listed at once, so that the next step already holds back what rests on this
    // brick.
    if (!brick.CanMove && brick.IsStanding()) Block(brick);
  }
  ++_currentRow;
}

void GenFollowData::GenerateOneRow() {
  // The step after an undo brings no new row. The exchange stands first so that the flag is used
  // up in Gravity too.
  if (std::exchange(isUndoForGen, false) || CurrentMode() == Mode::Gravity) return;
  if (_currentRow > LevelRows() || CheckCanGen()) return;
  // With 9 rows built, the first step gives this row label 10. Had it waited one step more,
  // countRowForItemRay would be 12 and the label 11.
  PlaceLevelRow(_grid.slots - 1);
  Rescale();
}

// --- Classic ---

void GenFollowData::AddOneRow() {
  const int number = ++countRow;
  // The bounds grow with the row number: row 2 draws with 2 and 6, row 60 with 4 and 9, and they
  // stop at 7 and 9.
  const int numbered = Random().Int(std::min(number / 30 + 2, 7), std::min(number / 20 + 6, 9));

  // Each column first gets the role that it plays, and its code only when it is placed.
  std::array<int, LevelData::kColumns> roles{};
  std::vector<int> pool = ColumnPool(LevelData::kColumns);
  const auto assign = [&](int role) { roles.at(static_cast<std::size_t>(TakeAny(pool))) = role; };
  const auto isRay = [](const Handle<BaseBrick>& brick) {
    return dynamic_cast<DealDamageBrick*>(brick.Get()) != nullptr;
  };
  // A new ray is added only while _mapGen holds no other; its direction is drawn when it is
  // placed.
  const bool wantsRay = Roll() < 2;
  const bool wantsArmour = Roll() < 1;
  if (wantsRay && std::ranges::none_of(_mapGen, isRay)) assign(BrickCode::kHorizontalRay);
  if (wantsArmour) assign(BrickCode::kArmoured);
  assign(BrickCode::kExtraBall);
  for (int i = 0; i < numbered; ++i) assign(BrickCode::kSquare);

  int column = -1;
  for (int code : roles) {
    ++column;
    if (code == 0) continue;
    if (code == BrickCode::kSquare) code = RandomIdCell();
    if (code == BrickCode::kHorizontalRay && Random().Float(0, 1) >= 0.5f) {
      code = BrickCode::kVerticalRay;
    }
    // The row is placed one slot above the top, and the same step then moves it down into view.
    // With 9 rows built, its first label is 2 + 10 - 1 = 11.
    EnterBrick(TemplateOf(code), {number + _currentRow - 1, column},
               _grid.Centre(column, _grid.slots))
        .SetPoint(code == BrickCode::kExtraBall ? 1 : number, false);
  }
  Rescale();
}

// --- Gravity ---

void GenFollowData::AddOneRowGravity(bool first) {
  const auto row = static_cast<float>(++countRow);
  // The points shared by the row: 12 for row 2, 13 for row 3 and 15 for row 4.
  auto budget = static_cast<int>(std::ceil((3 * row * row + 12) / row));
  int count = Random().Int(3, LevelData::kGravityColumns + 1);
  if (first) count = Random().Int(5, LevelData::kGravityColumns + 1);
  std::vector<int> pool = ColumnPool(LevelData::kGravityColumns);
  std::vector<int> columns(static_cast<std::size_t>(count));
  std::ranges::generate(columns, [&] { return TakeAny(pool); });

  const float stagger = countRow % 2 == 1 ? 0.5f : 0;
  bool hasSpecial = false;
  int index = 0;
  for (const int column : columns) {
    const int kind = RandomGravityKind(first, hasSpecial, index);
    const Vec2 place(static_cast<float>(column) + stagger, _sizeMap.y - 16.28f);
    BaseBrick& brick =
        EnterBrick(_bricksGravity.at(static_cast<std::size_t>(kind)),
                   {_currentRow + countRow - 1, column}, _startGravity + _sizeGravity * place);
    brick.object().Require<Collider>().material = _brickMatGravity;
    auto* spinner = dynamic_cast<BrickGravity*>(&brick);
    if (spinner && kind != 0 && Roll() < 1) spinner->SetRotate();
    const bool isSpecial = kind >= kPowerKind;
    // A special brick takes nothing from the budget, so the plain bricks after it divide what is
    // left among fewer. The divisor counts this brick too and is never zero.
    brick.SetPoint(isSpecial ? 1 : TakeFromBudget(budget, count - index), false);
    // Undo destroys the bricks listed here when it takes back a turn whose new row has already
    // come in.
    lastInit.emplace_back(brick);
    hasSpecial |= isSpecial;
    ++index;
  }
}

void GenFollowData::UpRow() {
  for (const Handle<BaseBrick>& brick : _mapGen) {
    if (!CheckBlock(brick->Row, brick->Column)) brick->MoveUp();
  }
}

}  // namespace quindle
