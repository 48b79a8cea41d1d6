// A level, or a piece of one, while it is being made.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "board/level_pack_format.h"
#include "engine/random.h"

namespace quindle::levels {

using engine::RandomStream;

inline constexpr int kWidth = level_pack::kColumns;
inline constexpr int kMiddle = kWidth / 2;
// The rows that are on the board when a level starts.
inline constexpr int kVisibleRows = 11;

// Brick codes. A triangle is named after the corner of its right angle.
// clang-format off
enum Kind {
  kEmpty = 0, kSquare = 1, kArmoured = 2,
  kBottomLeft = 3, kBottomRight = 4, kTopRight = 5, kTopLeft = 6,
  kRowRay = 7, kColumnRay = 8, kCrossBurst = 9, kCrossRay = 10,
  kAnchored = 11, kOpenGate = 16, kClosedGate = 17, kIron = 20,
  kOneBall = 21, kTwoBalls = 22, kThreeBalls = 23, kTurner = 24,
  kBlast = 29, kRowBurst = 30, kColumnBurst = 31,
  kSuperBomb = 77, kRocket = 80, kLaserBomb = 81, kCrossBomb = 82,
};

// The code of the square of each colour. The last four have no triangles.
enum Colour {
  kPlain = 0,
  kRed = 32, kOrange, kGreen, kYellow, kViolet, kBlue, kWhite,
  kPink = 67, kBrown, kCharcoal, kTeal,
};
// clang-format on

constexpr bool HasTriangles(Colour colour) { return colour >= kRed && colour <= kWhite; }

// The part of a pattern that a brick belongs to. It decides the brick's paint and its number.
enum Shade { kMedium, kHard, kSoft };

struct Cell {
  Kind kind = kEmpty;
  Shade shade = kMedium;
  Colour colour = kPlain;
  int number = 0;
  // An empty cell that its pattern offers for a pickup or a ray.
  bool isSpot = false;

  bool IsEmpty() const { return kind == kEmpty; }
  bool IsTriangle() const { return kind >= kBottomLeft && kind <= kTopLeft; }
  // Squares and triangles that do nothing but break.
  bool IsOrdinary() const { return kind == kSquare || IsTriangle(); }
  // Balls fly through it.
  bool IsTrigger() const;
  bool IsSolid() const { return !IsEmpty() && !IsTrigger(); }
  bool IsScoring() const { return IsSolid() && kind != kIron; }
  bool IsImmovable() const { return kind == kAnchored || kind == kIron; }
  bool IsGate() const { return kind == kOpenGate || kind == kClosedGate; }
  int Code() const;
};

inline constexpr Cell kSpot{.isSpot = true};
constexpr Cell Brick(Shade shade) { return {kSquare, shade}; }

// Row 0 is the top.
class Grid {
 public:
  Grid() : Grid(0) {}
  explicit Grid(int height, int width = kWidth) : _width(width), _cells(height * width) {}

  int Width() const { return _width; }
  int Height() const { return static_cast<int>(_cells.size()) / _width; }
  bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < Height(); }
  // Empty outside the grid.
  Cell At(int x, int y) const { return Contains(x, y) ? _cells[y * _width + x] : Cell{}; }
  // Does nothing outside the grid.
  void Set(int x, int y, const Cell& cell);
  // Calls visit(x, y, cell) for every cell, from the top left.
  template <class Visit>
  void ForEach(Visit visit) {
    for (int i = 0; i < std::ssize(_cells); ++i) visit(i % _width, i / _width, _cells[i]);
  }
  const std::vector<Cell>& Cells() const { return _cells; }

  bool IsRowBlank(int y) const;
  int ScoringBricks() const;
  bool IsSymmetric() const;
  // For each cell above row `floor`, the bricks that a ball from below must break to get there.
  std::vector<int> Depths(int floor) const;

  Grid Mirrored() const;
  Grid UpsideDown() const;
  // Without blank rows at the top and the bottom.
  Grid Trimmed() const;
  void Paste(const Grid& piece, int left, int top);
  // Adds the piece's rows at the bottom.
  void Append(const Grid& piece);
  // Turns the squares on outer corners into triangles.
  void Bevel();

 private:
  int _width;
  std::vector<Cell> _cells;
};

struct Level {
  int balls = 0;
  Grid grid;

  // Adds blank rows: `gap` below, and above as many as the board needs.
  void Frame(int gap);
};

// Each draw gets a statement of its own wherever C++ leaves the order of evaluation open, or
// another compiler would make other levels.
inline bool Chance(RandomStream& random, int percent) { return random.Int(0, 100) < percent; }
// Both ends are included.
inline int Between(RandomStream& random, int low, int high) { return random.Int(low, high + 1); }

template <class List>
const auto& AnyOf(RandomStream& random, const List& list) {
  return list[random.Index(std::size(list))];
}

template <class T>
T OneOf(RandomStream& random, std::initializer_list<T> list) {
  return list.begin()[random.Index(list.size())];
}

// Deals 0 to size - 1, each time one of the quarter that has waited longest. So every card keeps
// coming back, and none comes back soon.
class Deck {
 public:
  explicit Deck(std::size_t size);
  // A card that does not fit keeps its turn. At least one must fit.
  int Deal(RandomStream& random, const std::function<bool(int)>& fits = {});

 private:
  // The longest unseen first.
  std::vector<int> _cards;
};

}  // namespace quindle::levels
