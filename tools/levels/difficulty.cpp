#include "levels/difficulty.h"

#include <algorithm>

namespace quindle::levels {
namespace {

// The trend: straight lines between these points.
struct Stage {
  int level, balls, height, load;
};
constexpr Stage kStages[] = {{1, 50, 9, 28},     {100, 50, 11, 35},  {400, 55, 13, 43},
                             {1200, 60, 14, 49}, {2500, 65, 15, 54}, {4000, 70, 16, 58}};

// In hundredths, for the levels ending in 1, 2, ... 0. Each five climb to their fourth and rest on
// a picture.
constexpr int kWave[] = {85, 94, 103, 112, 80, 94, 103, 112, 122, 84};
// A slower swell under it, one entry to ten levels.
constexpr int kSwell[] = {92, 96, 100, 104, 108};

// A brick in the lowest row must be gone after four turns, and each row up has one more. Two of
// them are not counted on: they go to opening the way and to picking off stragglers.
constexpr int kTurnsForLowestRow = 2;
// The hits that a level may ask of each ball in each turn to keep ahead of the bricks, in
// hundredths of its load. This is what holds back the dense and the tall layouts.
constexpr int kPace = 680;

int Trend(int levelNumber, int Stage::*figure) {
  const Stage* to = kStages + 1;
  while (to->level < levelNumber && to + 1 != std::end(kStages)) ++to;
  const Stage* from = to - 1;
  return from->*figure +
         (to->*figure - from->*figure) * (levelNumber - from->level) / (to->level - from->level);
}

// A brick's number beside the others', in hundredths.
int Weight(const Cell& cell) {
  switch (cell.kind) {
    case kSuperBomb: return 250;
    case kLaserBomb:
    case kAnchored: return 150;
    case kBlast:
    case kCrossBomb:
    case kArmoured: return 80;
    case kRocket:
    case kOpenGate:
    case kClosedGate: return 60;
    case kRowBurst:
    case kColumnBurst:
    case kCrossBurst: return 50;
    default: return cell.shade == kHard ? 140 : cell.shade == kSoft ? 60 : 100;
  }
}

// Numbers grow in steps with the turns that there are to break them, in hundredths.
int Ramp(int slot) {
  constexpr int kSteps[] = {30, 30, 55, 55, 85, 85, 85, 115, 115, 115, 135};
  return kSteps[std::min<std::size_t>(slot, std::size(kSteps) - 1)];
}

// Few bricks get higher numbers than many, in hundredths. This evens out the length of levels, and
// on a small one the third star then takes good shots.
int Scarcity(int bricks) { return 13500 / (bricks + 45); }

// Balls do most when they get behind the bricks, so a layout that seals the way gets lower numbers.
// In hundredths.
int Openness(const Grid& grid) {
  const std::vector<int> depths = grid.Depths(grid.Height());
  const auto topOfBoard = depths.begin() + (grid.Height() - kVisibleRows) * kWidth;
  return std::max(100 - 7 * *std::min_element(topOfBoard, topOfBoard + kWidth), 65);
}

int Rounded(int number) {
  if (number >= 30) return std::min((number + 2) / 5 * 5, 250);
  return number >= 10 ? number / 2 * 2 : std::max(number, 1);
}

}  // namespace

Difficulty Difficulty::Of(RandomStream& random, int levelNumber) {
  const int index = levelNumber - 1;
  const int wave = kWave[index % 10] * kSwell[index / 10 % 5] / 100;
  Difficulty difficulty;
  difficulty.balls = Trend(levelNumber, &Stage::balls) / 5 * 5 + 5 * Between(random, -1, 2);
  // Short levels keep coming between the tall ones.
  const int tallest = Trend(levelNumber, &Stage::height) * wave / 100 + 3;
  difficulty.height = Between(random, 8, tallest);
  difficulty.load = Trend(levelNumber, &Stage::load) * wave / 100;
  return difficulty;
}

void AssignNumbers(Level& level, int load) {
  Grid& grid = level.grid;
  load = load * Openness(grid) / 100;
  const int lowest = grid.Height() - 1;
  const auto share = [&](int y, const Cell& cell) {
    return cell.IsScoring() ? Weight(cell) * Ramp(lowest - y) / 100 : 0;
  };

  // The hits, in hundredths, for a brick with a share of 100.
  int unit = level.balls * load * Scarcity(grid.ScoringBricks()) / 100;
  int shares = 0;
  for (int y = lowest; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) {
      shares += share(y, grid.At(x, y)) * (grid.At(x, y).kind == kArmoured ? 2 : 1);
    }
    const int turns = kTurnsForLowestRow + lowest - y;
    if (shares > 0) unit = std::min(unit, level.balls * load * kPace * turns / shares);
  }
  grid.ForEach([&](int, int y, Cell& cell) {
    if (cell.IsScoring()) cell.number = Rounded(unit * share(y, cell) / 10000);
  });
}

}  // namespace quindle::levels
