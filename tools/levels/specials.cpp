#include "levels/specials.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace quindle::levels {
namespace {

constexpr Kind kThemes[] = {kRowRay,    kBlast,    kOpenGate,    kColumnRay, kRocket, kArmoured,
                            kRowBurst,  kAnchored, kCrossRay,    kCrossBomb, kTurner, kRowRay,
                            kLaserBomb, kIron,     kColumnBurst, kSuperBomb, kBlast,  kCrossBurst};

// Each stretch of this many rows gets its own special bricks.
constexpr int kStretch = 10;

// Whether a brick of that kind hits the cell at this offset from it.
bool Reaches(Kind kind, int dx, int dy) {
  switch (kind) {
    case kRowRay:
    case kRowBurst: return dy == 0;
    case kColumnRay:
    case kColumnBurst: return dx == 0 && std::abs(dy) < kVisibleRows / 2 + 2;
    case kCrossRay:
    case kCrossBurst:
    case kCrossBomb: return Reaches(kRowRay, dx, dy) || Reaches(kColumnRay, dx, dy);
    case kBlast: return std::abs(dx) <= 2 && std::abs(dy) <= 1;
    case kTurner: return dy < 0 && dy >= -3 && std::abs(dx) <= -dy;
    default: return false;
  }
}

// How good a place this is for the kind: much to hit, not hard to get at, and not crowded.
int Merit(const Grid& grid, Kind kind, int x, int y, int depth) {
  const int bestDepth = kind == kSuperBomb ? 3 : 0;
  int merit = -8 * std::abs(depth - bestDepth) + (grid.At(x, y).isSpot ? 12 : 0);
  // A trigger takes a brick's place only when the layout has no room for it.
  if (Cell{kind}.IsTrigger() && !grid.At(x, y).IsEmpty()) merit -= 40;
  for (int row = 0; row < grid.Height(); ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const Cell other = grid.At(column, row);
      const int distance = std::abs(column - x) + std::abs(row - y);
      if (other.IsOrdinary()) {
        if (Reaches(kind, column - x, row - y)) merit += 3;
      } else if (!other.IsEmpty()) {
        if (distance <= 2) merit -= 12;
        if (other.kind == kind && Reaches(kind, column - x, row - y)) merit -= 20;
      }
    }
  }
  return merit;
}

// Puts one in the best cell of the rows from `top` up to `floor`, and its twin across the middle.
void Place(RandomStream& random, Grid& grid, Kind kind, int top, int floor) {
  const bool isTwinned = grid.IsSymmetric();
  const std::vector<int> depths = grid.Depths(floor);
  int bestMerit = std::numeric_limits<int>::min();
  int bestX = -1;
  int bestY = -1;
  for (int y = top; y < floor; ++y) {
    for (int x = 0; x < (isTwinned ? kMiddle + 1 : kWidth); ++x) {
      const Cell cell = grid.At(x, y);
      if (cell.kind != kSquare && !(cell.IsEmpty() && Cell{kind}.IsTrigger())) continue;
      if (kind == kSuperBomb && isTwinned && x != kMiddle) continue;
      // Twins that nearly touch would be one shot.
      if (isTwinned && x == kMiddle - 1) continue;
      const int merit = Merit(grid, kind, x, y, depths[y * kWidth + x]) + random.Int(0, 12);
      if (merit <= bestMerit) continue;
      bestMerit = merit;
      bestX = x;
      bestY = y;
    }
  }
  grid.Set(bestX, bestY, {kind});
  if (isTwinned) grid.Set(kWidth - 1 - bestX, bestY, {kind});
}

void PlaceInEachStretch(RandomStream& random, Grid& grid, Kind kind, int count) {
  const int stretches = std::max(1, (grid.Height() + kStretch / 2) / kStretch);
  for (int i = 0; i < stretches * count; ++i) {
    const int stretch = i / count;
    Place(random, grid, kind, grid.Height() * stretch / stretches,
          grid.Height() * (stretch + 1) / stretches);
  }
}

// Armour goes on the hard squares, or on the lowest ones where the layout has few of those.
void AddArmour(Grid& grid) {
  const auto isHardSquare = [](const Cell& cell) {
    return cell.kind == kSquare && cell.shade == kHard;
  };
  const bool hasEnough = std::ranges::count_if(grid.Cells(), isHardSquare) >= 6;
  grid.ForEach([&](int, int y, Cell& cell) {
    if (hasEnough ? isHardSquare(cell) : cell.kind == kSquare && y >= grid.Height() - 2) {
      cell.kind = kArmoured;
    }
  });
}

// The plans run from the middle outward; a and b are the two kinds.
void AddOwnRow(RandomStream& random, Grid& grid, std::initializer_list<std::string_view> plans,
               Kind a, Kind b) {
  const std::string_view plan = OneOf(random, plans);
  Grid row(1);
  row.ForEach([&](int x, int, Cell& cell) {
    const char sign = plan[std::abs(x - kMiddle)];
    if (sign != '.') cell.kind = sign == 'a' ? a : b;
  });
  grid.Append(row);
}

}  // namespace

std::span<const Kind> Themes() { return kThemes; }

void AddTheme(RandomStream& random, Grid& grid, Kind theme) {
  switch (theme) {
    case kArmoured: return AddArmour(grid);
    case kOpenGate:
      return AddOwnRow(random, grid, {"aa.bb.", "bb.aa.", ".ab.ab", "b.aa.b", "abb...", ".aabb."},
                       kOpenGate, kClosedGate);
    case kAnchored:
      return AddOwnRow(random, grid, {"aa..a.", ".aa...", "..aa..", "a..aa.", "...aaa", "aaa..."},
                       kAnchored, kAnchored);
    case kIron:
      // Iron stands well apart, so that whatever comes to rest on it can be hit from a side.
      return AddOwnRow(random, grid, {"a.....", "..a...", "...a..", "a..b..", "..ab..", "b..a.."},
                       kIron, kAnchored);
    case kSuperBomb:
      // It clears only what is on the board, and is best when that is the rest of the level.
      return Place(random, grid, theme, 0, std::min(grid.Height(), kStretch - 2));
    case kRowBurst:
    case kColumnBurst:
    case kCrossBurst:
    case kRocket: return PlaceInEachStretch(random, grid, theme, 2);
    default: return PlaceInEachStretch(random, grid, theme, grid.IsSymmetric() ? 1 : 2);
  }
}

void AddPickups(RandomStream& random, Grid& grid) {
  const Kind kind = OneOf(random, {kOneBall, kOneBall, kTwoBalls, kThreeBalls});
  PlaceInEachStretch(random, grid, kind, Between(random, 1, 2));
}

void FillLateBlankRows(RandomStream& random, Grid& grid) {
  for (int y = 0; y < grid.Height() - kVisibleRows; ++y) {
    if (!grid.IsRowBlank(y)) continue;
    const int x = Between(random, 1, 3);
    grid.Set(x, y, {kOneBall});
    grid.Set(kWidth - 1 - x, y, {kOneBall});
  }
}

}  // namespace quindle::levels
