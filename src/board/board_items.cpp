/*
 * Carries out the items a player can use: a floor of blocks, rays in empty cells, damage to
 * bricks, and a bomb in place of a brick. Rays go from FreeCells, which lists candidate cells,
 * through GetRandom, which picks one and turns its label into a position. The two damage items end
 * in CheckFinish, because they may remove the last scoring brick.
 */
#include <algorithm>

#include "board/area_bricks.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/level_data.h"
#include "board/random_draws.h"
#include "engine/random.h"

namespace quindle {
namespace {

// The centre of the cells that stand on the floor.
constexpr float kFloorRowY = -9;
constexpr std::size_t kRays = 4;

// Pickups that were never collected go on sinking, out of the balls' reach.
std::vector<BaseBrick*> AboveFloor(std::vector<BaseBrick*> bricks) {
  std::erase_if(bricks, [](const BaseBrick* brick) { return brick->RestY() < kFloorRowY - 0.1f; });
  return bricks;
}

bool IsItemBomb(const BaseBrick* brick) {
  return dynamic_cast<const RocketBrick*>(brick) || dynamic_cast<const LaserBrick*>(brick) ||
         dynamic_cast<const CrossBrick*>(brick);
}

}  // namespace

bool GenFollowData::CanTakeItem(int index) const {
  const bool needsBrick = index == 1 || index >= 8;
  return !IsGameOver() && !(needsBrick && AboveFloor(StandingBricks()).empty());
}

void GenFollowData::CreateUnbreakableBlock() {
  // The five blocks cover x from -5 to -1 when the balls start on the right, and otherwise 1 to 5.
  // They go into _bonusBricks and not _mapGen, so a step does not move them; HideBonusBricks
  // destroys them instead.
  const int firstX = FirePointController::Instance->StartPoint().x > 0 ? -5 : 1;
  for (int x = firstX; x < firstX + 5; ++x) {
    Object& block = TemplateOf(BrickCode::kIron).Instantiate(&object(), Vec3(x, kFloorRowY, 0));
    _bonusBricks.emplace_back(block.Require<BaseBrick>());
  }
}

// --- Rays ---

// Generated Classic rows skip one label after the rows of the build.
Vec2 GenFollowData::GetRandom(std::vector<Cell>& all, Cell& pos) const {
  pos = TakeAny(all);
  const int skipped = CurrentMode() == Mode::Classic && pos.first >= _currentRow ? 1 : 0;
  // Labels keep growing while slots stay fixed. With 9 rows built, countRowForItemRay is 10, so
  // label 1 lies in slot 0; after one step down it is 11, and label 2 lies there.
  return _grid.Centre(pos.second, _builtRows + pos.first - skipped - countRowForItemRay);
}

// The empty cells among the occupied rows, and if those are too few, some of the row below.
std::vector<GenFollowData::Cell> GenFollowData::FreeCells() const {
  const std::vector<BaseBrick*> bricks = AboveFloor(StandingBricks());
  if (bricks.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(bricks, {}, &BaseBrick::Row);
  std::vector<Cell> cells;
  for (int row = lowest->Row; row <= highest->Row; ++row) {
    // This is the label that generated rows skip: no brick carries it, so its cells would all look
    // free.
    if (CurrentMode() == Mode::Classic && row == _currentRow) continue;
    for (int column = 0; column < LevelData::kColumns; ++column) {
      if (!StandingAt({row, column})) cells.emplace_back(row, column);
    }
  }
  // A draw counts only if its column is not listed yet. The last draw is taken regardless, and the
  // cap ends the search when too few unused columns exist, so fewer than four cells may come back.
  constexpr int kMostDraws = 200;
  for (int draws = 1; cells.size() < kRays && draws <= kMostDraws; ++draws) {
    const int column = Random().Int(0, LevelData::kColumns);
    const bool isUsed = std::ranges::find(cells, column, &Cell::second) != cells.end();
    if (!isUsed || draws == kMostDraws) cells.emplace_back(lowest->Row - 1, column);
  }
  return cells;
}

void GenFollowData::CreateHorizonAndVertical() {
  std::vector<Cell> cells = FreeCells();
  for (std::size_t ray = 0; ray < kRays && !cells.empty(); ++ray) {
    Cell cell;
    const Vec2 position = GetRandom(cells, cell);
    const int code = ray < kRays / 2 ? BrickCode::kHorizontalRay : BrickCode::kVerticalRay;
    CreateBrick(TemplateOf(code), cell, Vec3(position, 0)).FitCell(_grid.cell.y, 1);
  }
}

// --- Damage ---

void GenFollowData::DealRandomDamage() {
  // The loop runs over a copied list, so a hit that changes _mapGen cannot disturb it.
  for (BaseBrick* brick : AllBricks()) brick->TakeHit(Random().Int(5, 30), false, true);
  CheckFinish();
}

void GenFollowData::RemoveBottomLine() {
  const std::vector<BaseBrick*> bricks = StandingBricks();
  // Generated Classic rows have labels beyond LevelRows(), so the search for the lowest scoring
  // row needs a higher start there.
  int lastRow = CurrentMode() == Mode::Classic ? std::numeric_limits<int>::max() : LevelRows();
  for (const BaseBrick* brick : bricks) {
    if (brick->CalculateScore) lastRow = std::min(lastRow, brick->Row);
  }
  for (BaseBrick* brick : bricks) {
    if (brick->Row == lastRow) brick->TakeHit(kLethalHit, false, true);
  }
  CheckFinish();
}

void GenFollowData::ReplaceRandomBrick(int code) {
  std::vector<BaseBrick*> bricks = AboveFloor(StandingBricks());
  if (bricks.empty()) return;
  // One bomb that was paid for is not to wipe out another.
  if (!std::ranges::all_of(bricks, IsItemBomb)) std::erase_if(bricks, IsItemBomb);
  BaseBrick& replaced = *bricks[Random().Index(bricks.size())];
  // RemoveBlock stops at an immovable brick that still stands, so the old brick is switched off
  // before its cell is freed.
  replaced.SetActive(false);
  RemoveBlock(replaced.Row, replaced.Column);
  BaseBrick& bomb =
      CreateBrick(TemplateOf(code), {replaced.Row, replaced.Column}, replaced.object().Position());
  bomb.SetPoint(25, false);
  bomb.FitCell(_grid.cell.y, 1);
}

}  // namespace quindle
