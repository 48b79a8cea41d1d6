/*
 * Does the geometry behind the layouts: turning, joining and framing grids of cells, and dealing
 * cards without early repeats. Mirrored, UpsideDown and Trimmed return new grids, while Paste,
 * Append, Bevel and Frame change what they are called on. Set ignores places outside the grid, and
 * Paste, Append and Trimmed lean on that to clip what hangs over.
 */
#include "levels/grid.h"

#include <algorithm>
#include <numeric>

namespace quindle::levels {
namespace {

constexpr int kFirstColouredTriangle = 39;

Cell MirrorOf(Cell cell) {
  // Indexed from kBottomLeft, so this table and the one in FlipOf must follow the order of the
  // triangles in Kind.
  constexpr Kind kOpposite[] = {kBottomRight, kBottomLeft, kTopLeft, kTopRight};
  if (cell.IsTriangle()) cell.kind = kOpposite[cell.kind - kBottomLeft];
  return cell;
}

Cell FlipOf(Cell cell) {
  constexpr Kind kOpposite[] = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
  if (cell.IsTriangle()) cell.kind = kOpposite[cell.kind - kBottomLeft];
  return cell;
}

}  // namespace

bool Cell::IsTrigger() const {
  return kind == kRowRay || kind == kColumnRay || kind == kCrossRay ||
         (kind >= kOneBall && kind <= kTurner);
}

int Cell::Code() const {
  if (kind == kSquare && colour != kPlain) return colour;
  if (IsTriangle() && HasTriangles(colour)) {
    // Four codes for each colour: an orange kBottomRight is 39 + 4 * 1 + 1 = 44.
    return kFirstColouredTriangle + 4 * (colour - kRed) + (kind - kBottomLeft);
  }
  return kind;
}

void Grid::Set(int x, int y, const Cell& cell) {
  if (Contains(x, y)) _cells[y * _width + x] = cell;
}

bool Grid::IsRowBlank(int y) const {
  const auto row = _cells.begin() + y * _width;
  return std::all_of(row, row + _width, [](const Cell& cell) { return cell.IsEmpty(); });
}

int Grid::ScoringBricks() const {
  return static_cast<int>(std::ranges::count_if(_cells, &Cell::IsScoring));
}

bool Grid::IsSymmetric() const {
  return std::ranges::equal(_cells, Mirrored()._cells, {}, &Cell::kind, &Cell::kind);
}

std::vector<int> Grid::Depths(int floor) const {
  constexpr int kFar = 99;
  std::vector<int> depths(_cells.size(), kFar);
  // Entering a solid neighbour costs one brick; the cell's own brick is not counted. Two solid
  // rows on the floor have depths 0 and 1, and the row above them has 2.
  const auto beyond = [&](int x, int y) {
    if (y >= floor) return 0;
    return Contains(x, y) ? depths[y * _width + x] + (At(x, y).IsSolid() ? 1 : 0) : kFar;
  };
  // A way up may lead sideways or down again, so one sweep may not be enough: sweeps repeat until
  // no depth falls.
  for (bool isSettled = false; !isSettled;) {
    isSettled = true;
    for (int i = floor * _width - 1; i >= 0; --i) {
      const int x = i % _width;
      const int y = i / _width;
      const int depth =
          std::min({beyond(x, y + 1), beyond(x - 1, y), beyond(x + 1, y), beyond(x, y - 1)});
      if (depth < depths[i]) isSettled = false;
      depths[i] = std::min(depths[i], depth);
    }
  }
  return depths;
}

Grid Grid::Mirrored() const {
  Grid mirrored = *this;
  mirrored.ForEach([&](int x, int y, Cell& cell) { cell = MirrorOf(At(_width - 1 - x, y)); });
  return mirrored;
}

Grid Grid::UpsideDown() const {
  Grid flipped = *this;
  flipped.ForEach([&](int x, int y, Cell& cell) { cell = FlipOf(At(x, Height() - 1 - y)); });
  return flipped;
}

Grid Grid::Trimmed() const {
  int top = 0;
  int end = Height();
  while (top < end && IsRowBlank(top)) ++top;
  while (top < end && IsRowBlank(end - 1)) --end;
  Grid trimmed(end - top, _width);
  // With two blank rows on top, rows 0 and 1 land at -2 and -1 and are dropped. A blank grid ends
  // up with no rows.
  trimmed.Paste(*this, 0, -top);
  return trimmed;
}

void Grid::Paste(const Grid& piece, int left, int top) {
  for (int y = 0; y < piece.Height(); ++y) {
    for (int x = 0; x < piece.Width(); ++x) Set(left + x, top + y, piece.At(x, y));
  }
}

void Grid::Append(const Grid& piece) {
  const int top = Height();
  _cells.resize(_cells.size() + piece.Height() * _width);
  Paste(piece, 0, top);
}

void Grid::Bevel() {
  const Grid before = *this;
  ForEach([&](int x, int y, Cell& cell) {
    // The walls count as bricks: a slope against one would only leave a crack.
    const bool left = x == 0 || before.At(x - 1, y).IsSolid();
    const bool right = x == _width - 1 || before.At(x + 1, y).IsSolid();
    const bool above = before.At(x, y - 1).IsSolid();
    const bool below = before.At(x, y + 1).IsSolid();
    // A corner has exactly one solid neighbour across and exactly one up or down.
    if (cell.kind != kSquare || left == right || above == below) return;
    cell.kind = below ? (left ? kBottomLeft : kBottomRight) : (left ? kTopLeft : kTopRight);
  });
}

void Level::Frame(int gap) {
  // Eight rows with a gap of 2 get one row above, for eleven in all; fourteen get none.
  Grid framed(std::max(0, kVisibleRows - gap - grid.Height()));
  framed.Append(grid);
  framed.Append(Grid(gap));
  grid = std::move(framed);
}

Deck::Deck(std::size_t size) : _cards(size) { std::iota(_cards.begin(), _cards.end(), 0); }

int Deck::Deal(RandomStream& random, const std::function<bool(int)>& fits) {
  std::vector<int> fitting = _cards;
  if (fits) std::erase_if(fitting, std::not_fn(fits));
  // The quarter is rounded up, so 13 cards offer the first four, and a single fitting card is
  // still dealt.
  const int card = fitting[random.Index((fitting.size() + 3) / 4)];
  std::erase(_cards, card);
  _cards.push_back(card);
  return card;
}

}  // namespace quindle::levels
