#include "levels/grid.h"

#include <algorithm>
#include <numeric>

namespace quindle::levels {
namespace {

constexpr int kFirstColouredTriangle = 39;

Cell MirrorOf(Cell cell) {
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
    if (cell.kind != kSquare || left == right || above == below) return;
    cell.kind = below ? (left ? kBottomLeft : kBottomRight) : (left ? kTopLeft : kTopRight);
  });
}

void Level::Frame(int gap) {
  Grid framed(std::max(0, kVisibleRows - gap - grid.Height()));
  framed.Append(grid);
  framed.Append(Grid(gap));
  grid = std::move(framed);
}

Deck::Deck(std::size_t size) : _cards(size) { std::iota(_cards.begin(), _cards.end(), 0); }

int Deck::Deal(RandomStream& random) {
  const auto card = _cards.begin() + random.Int(0, static_cast<int>(_cards.size() + 3) / 4);
  std::rotate(card, card + 1, _cards.end());
  return _cards.back();
}

}  // namespace quindle::levels
