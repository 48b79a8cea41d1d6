/*
 * Draws the layouts that levels start from, without numbers or a frame. A family takes its
 * settings from the random stream, then fills a grid by a formula over the place of each cell, or
 * joins drawings of the library. Plot makes a formula symmetric by giving it the distance from the
 * middle column, and a Run turns the result into a shade or a gap; Paint turns shades into
 * colours. The draws are part of the result, so adding, dropping or reordering one changes the
 * levels. Families treat the height as a wish and may miss it by some rows.
 */
#include "levels/patterns.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace quindle::levels {
namespace {

// A value for each distance from the middle column.
using Profile = std::array<int, kMiddle + 1>;

constexpr Profile kProfiles[] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 2, 1, 0}, {0, 0, 1, 1, 2, 3},
                                 {0, 1, 2, 1, 0, 1}, {0, 0, 1, 2, 3, 3}, {0, 1, 2, 3, 2, 1},
                                 {1, 1, 0, 0, 1, 2}, {2, 1, 0, 1, 2, 3}};

Profile AnyProfile(RandomStream& random) {
  Profile profile = AnyOf(random, kProfiles);
  const int peak = std::ranges::max(profile);
  if (Chance(random, 50)) {
    // Turns the outline over: 0 1 2 2 1 0 becomes 2 1 0 0 1 2. Every profile holds a 0, so the
    // peak stays the same.
    for (int& value : profile) value = peak - value;
  }
  return profile;
}

// A repeating run of cells, written with the signs of the library.
class Run {
 public:
  Run(RandomStream& random, std::initializer_list<std::string_view> choices)
      : _signs(OneOf(random, choices)) {}

  int Length() const { return static_cast<int>(_signs.size()); }
  Cell operator[](int index) const {
    // The second remainder is for negative indices: with three signs, -1 gives 2, the last.
    const char sign = _signs[(index % Length() + Length()) % Length()];
    if (sign == '.') return {};
    if (sign == '?') return kSpot;
    return Brick(sign == 'H' ? kHard : sign == 's' ? kSoft : kMedium);
  }

 private:
  std::string_view _signs;
};

// None of these has a gap, so a family can count on its layers being solid.
Run AnyLayers(RandomStream& random) {
  return {random, {"##H", "s#H#", "##ss", "##HH", "s##H", "#s", "ss##HH", "#H#s"}};
}

// A symmetric layout: cellAt takes the distance from the middle column, and the row.
template <class CellAt>
Grid Plot(int height, CellAt cellAt) {
  Grid grid(height);
  grid.ForEach([&](int x, int y, Cell& cell) { cell = cellAt(std::abs(x - kMiddle), y); });
  return grid;
}

Grid Bevelled(Grid grid) {
  grid.Bevel();
  return grid;
}

// One or two rows that part the motifs of a tall level.
Grid Frieze(RandomStream& random) {
  const Run upper(random, {"s.", ".s", "sss.", "H.ss.s", "?sss.s", ".ssss.", "s#", "ss?sss"});
  const bool isDouble = Chance(random, 40);
  return Plot(isDouble ? 2 : 1, [&](int dx, int y) { return upper[dx + y]; });
}

// Diamonds, squares or circles inside each other, with a door to the middle.
Grid Rings(RandomStream& random, const Library&, int height) {
  const Run rings(random, {"?H##.s", "HH.##ss", "?ss##HH", "H#.s#H", "?.HH#s#", "ss#H.##", "H#s"});
  const int metric = random.Int(0, 3);
  // An even period gives a motif a centre row: height 12 makes a period of 10 and 11 rows. Above
  // 13, two motifs share the row where they meet, for 17 or 21 rows whatever the height.
  const int period = height > 13 ? OneOf(random, {8, 10}) : (height - 1) / 2 * 2;
  const int reach = Between(random, 0, 1) + (metric == 0 ? 6 : 4);
  const int door = OneOf(random, {-1, 0, 0, 2, 3});
  const int rows = height > 13 ? 2 * period + 1 : period + 1;
  return Bevelled(Plot(rows, [&](int dx, int y) {
    const int dy = std::abs(y % period - period / 2);
    const int far = std::max(dx, dy);
    // Diamond, square and near-circle: at dx 3 and dy 4 the ring is 7, 4 and 5.
    const int ring = metric == 0 ? dx + dy : metric == 1 ? far : far + std::min(dx, dy) / 2;
    // Only below the centre of the lowest motif, which opens it towards the balls. A door of -1
    // matches no column.
    const bool isDoor = dx == door && y > rows - 1 - period / 2;
    return ring > reach || isDoor ? Cell{} : rings[ring];
  }));
}

// A patchwork that is symmetric both ways.
Grid Quilt(RandomStream& random, const Library&, int height) {
  const Run patches(random, {"##H.s", "#Hs#..#", "H##ss.", "s#H#s..", "##.HH", "#sH.", "##HHss?."});
  const int across = Between(random, 0, 2);
  const int along = Between(random, 1, 2);
  const int twist = Between(random, 1, 3);
  const int start = random.Int(0, patches.Length());
  const int reach = Between(random, 4, 5);
  // Height 20 folds every 5 rows and makes 21 rows; height 12 folds every 6 and makes 13.
  const int fold = height > 12 ? height / 4 : height / 2;
  return Bevelled(Plot((height > 12 ? 4 : 2) * fold + 1, [&](int dx, int y) {
    const int dy = std::abs(y % (2 * fold) - fold);
    if (dx > reach || dx + dy > reach + fold - 2) return Cell{};
    return patches[start + (across * dx + along * dy + twist * std::min(dx, dy)) / 2];
  }));
}

// Pillars with lanes between them, which a bar closes here and there.
Grid Corridors(RandomStream& random, const Library&, int height) {
  const Run lanes(random, {".##.##", "#.##.#", "##.###", "##.##.", "#.###.", ".####.", "###.##"});
  const Run layers = AnyLayers(random);
  const Profile profile = AnyProfile(random);
  const int barEvery = Between(random, 4, 7);
  return Bevelled(Plot(height, [&](int dx, int y) {
    const int fromEnd = height - 1 - y - profile[dx] / 2;
    if (fromEnd < 0) return Cell{};
    if (lanes[dx].IsSolid()) return layers[y + profile[dx]];
    // A lane along the walls is never barred, and no lane is in its last three rows, so that balls
    // can enter.
    if (dx == kMiddle || fromEnd < 3) return Cell{};
    // With barEvery 5, a lane at dx 1 has bars in rows 4 and 9, and spots in rows 1 and 6.
    const int step = (y + dx) % barEvery;
    return step == 0 ? Brick(kSoft) : step == 2 ? kSpot : Cell{};
  }));
}

// Shelves that open at alternate ends, so the balls zigzag up between them.
Grid Switchback(RandomStream& random, const Library&, int height) {
  const int thickness = Between(random, 2, 3);
  const int opening = Between(random, 1, 2);
  const bool isSymmetric = Chance(random, 50);
  const int firstSide = random.Int(0, 2);
  const Run layers = AnyLayers(random);
  const int slant = random.Int(0, 2);
  const int period = thickness + 1;
  // Whole shelves, without the channel under the last: height 11 and thickness 2 give four shelves
  // in 4 * 3 - 1 = 11 rows.
  Grid grid(std::max(3, (height + 1) / period) * period - 1);
  grid.ForEach([&](int x, int y, Cell& cell) {
    const int span = isSymmetric ? kMiddle : kWidth - 1;
    const int place = isSymmetric ? std::abs(x - kMiddle) : x;
    // Counted from the end that is open on this shelf. In the symmetric form the ends are the
    // middle and the walls.
    const int fromOpening = (y / period + firstSide) % 2 == 0 ? place : span - place;
    if (y % period < thickness) {
      if (fromOpening >= opening) cell = layers[y / period + slant * (fromOpening / 2)];
    } else if (fromOpening == span / 2) {
      cell = kSpot;
    }
  });
  return Bevelled(grid);
}

// Hollow rooms with hard walls and one soft way in.
Grid Pockets(RandomStream& random, const Library&, int height) {
  // From the middle outward: H is a wall, and the way in is under the spot.
  const Run plans[] = {Run(random, {"?.H##.", "H.?.H#", "?.HH#s", "?..H##"}),
                       Run(random, {".H.?H#", "#H?.H.", "?H#H?H", "sH.?.H"})};
  const int room = Between(random, 1, 2);
  // A room of two rows has a floor thinner by one, so a storey is four or five rows either way.
  const int floor = Between(random, 2, 3) - room / 2;
  const int period = room + floor + 1;
  const bool isOpen = Chance(random, 50);
  const int storeys = std::max(2, height / period);
  return Bevelled(Plot(storeys * period, [&](int dx, int y) {
    const Cell plan = plans[y / period % 2][dx];
    const int step = y % period;
    // A room's first row shows the plan with its spot; a second row repeats only the walls.
    if (step >= 1 && step <= room) return step == 1 || plan.IsSolid() ? plan : Cell{};
    // Where the plan is empty by the walls, the outermost column stays open through the floors
    // too.
    if (dx == kMiddle && plan.IsEmpty()) return Cell{};
    if (step > room && plan.isSpot) return isOpen ? Cell{} : Brick(kSoft);
    return Brick(step <= room + 1 ? kHard : kMedium);
  }));
}

// Stripes bent into arrows, waves or zigzags.
Grid Chevrons(RandomStream& random, const Library&, int height) {
  const Run stripes(random, {"##H..", "s#H#..", "###..HHH..", "ss##HH", "H##s..", "#H#..s#s.."});
  const Profile profile = AnyProfile(random);
  const int reach = OneOf(random, {4, 5, 5});
  const int lane = OneOf(random, {-1, -1, 0, 3});
  // Each column holds a strip of this length that starts profile[dx] rows down. Height 12 with a
  // peak of 4 gives strips of 10 in 14 rows.
  const int length = height - std::ranges::max(profile) / 2;
  return Bevelled(Plot(length + std::ranges::max(profile), [&](int dx, int y) {
    const int along = y - profile[dx];
    return along < 0 || along >= length || dx > reach || dx == lane ? Cell{} : stripes[along];
  }));
}

// Blocks laid like masonry, some of them left out.
Grid Masonry(RandomStream& random, const Library&, int height) {
  const Run blocks(random, {"#H.", "#.sH", "H#s?", "#H#.", "s#.H#", "#sH#."});
  const int wide = Between(random, 2, 3);
  const int high = Between(random, 2, 3);
  const int shift = OneOf(random, {1, 2, -1});
  const int stagger = random.Int(0, 2);
  const Grid grid = Plot((height + 1) / high * high, [&](int dx, int y) {
    const int course = y / high;
    // The middle block is mirrored onto itself, so in an unstaggered course the added 1 makes it
    // three columns instead of five when wide is 3. A shift of -1 leads to negative indices, which
    // Run wraps.
    return blocks[(dx + 1 + stagger * (course % 2)) / wide + shift * course];
  });
  return Chance(random, 70) ? Bevelled(grid) : grid;
}

// Slanting bands with smooth channels between them.
Grid Slopes(RandomStream& random, const Library&, int height) {
  const Run bands(random, {"#HH#..", "s#H#s..", "####..HHHH..", "ss##HH..", "#H#s#H#.."});
  const int start = random.Int(0, bands.Length());
  const int margin = random.Int(0, 2);
  const int turnAt = OneOf(random, {height, height / 2, height / 3 + 1});
  Grid grid(height);
  grid.ForEach([&](int x, int y, Cell& cell) {
    // Height 12 with a turn at 6 lets the rise fall from 6 to 0 and climb again to 5; a turn at
    // the full height gives one straight slant.
    const int rise = std::abs(y % (2 * turnAt) - turnAt);
    if (x >= margin && x < kWidth - margin) cell = bands[start + x + rise];
  });
  grid.Bevel();
  return Chance(random, 50) ? grid.Mirrored() : grid;
}

// A vase turned on a lathe, in layers like an onion, or the two banks that it would leave.
Grid Lathe(RandomStream& random, const Library&, int height) {
  const Run layers = AnyLayers(random);
  const bool isHollow = Chance(random, 35);
  const int core = OneOf(random, {-1, -1, 0});
  const int widest = isHollow ? 3 : kMiddle;
  const int narrowest = isHollow ? 0 : 2;
  std::vector<int> radii;
  int radius = Between(random, narrowest, widest);
  int growth = OneOf(random, {-1, 1});
  // The radius moves by at most one a row, which keeps the outline smooth. At a limit, or by
  // chance, it turns round and keeps its width for a row.
  while (std::ssize(radii) < height) {
    radii.push_back(radius);
    if (radius + growth < narrowest || radius + growth > widest || Chance(random, 15)) {
      growth = -growth;
    } else {
      radius += growth;
    }
  }
  return Bevelled(Plot(height, [&](int dx, int y) {
    // Layers are counted from the surface inwards: with a radius of 4, column 4 has depth 0 and
    // the middle depth 4. In the hollow form the bricks start one column beyond the radius.
    const int depth = isHollow ? dx - radii[y] - 1 : radii[y] - dx;
    if (depth < 0 || (dx == core && y > 1)) return dx == 0 && y % 4 == 2 ? kSpot : Cell{};
    return layers[depth];
  }));
}

Grid AnyWayRound(RandomStream& random, const Drawing& drawing) {
  const Grid grid = Chance(random, 50) ? drawing.grid.Mirrored() : drawing.grid;
  return Chance(random, 30) ? grid.UpsideDown() : grid;
}

// Shapes of the library on top of each other.
Grid Shapes(RandomStream& random, const Library& library, int height) {
  Grid grid = AnyWayRound(random, AnyOf(random, library.shapes));
  // Five rows or more of room take a second shape, two or more a frieze on top, and less than that
  // leaves the shape alone.
  if (height - grid.Height() >= 5) {
    const bool isReflected = Chance(random, 25);
    const Grid second =
        isReflected ? grid.UpsideDown() : AnyWayRound(random, AnyOf(random, library.shapes));
    if (Chance(random, 50)) grid.Append(Frieze(random));
    grid.Append(second);
  } else if (height - grid.Height() >= 2) {
    Grid crowned = Frieze(random);
    crowned.Append(grid);
    return crowned;
  }
  return grid;
}

// Bands of tiles: a facing pair, or one in the middle between two halves.
Grid Tiles(RandomStream& random, const Library& library, int height) {
  // Braces evaluate from left to right, so the draws keep their order.
  const Grid tiles[] = {AnyWayRound(random, AnyOf(random, library.tiles)),
                        AnyWayRound(random, AnyOf(random, library.tiles))};
  const bool isStaggered = Chance(random, 50);
  const bool alternates = Chance(random, 60);
  constexpr int kStride = Library::kTileWidth + 1;
  Grid grid;
  // At least two bands, then more while over two rows are missing: tiles of five rows stop at 10
  // for a height of 12.
  for (int band = 0; band < 2 || grid.Height() + 2 < height; ++band) {
    const Grid& tile = tiles[alternates ? band % 2 : 0];
    Grid row(tile.Height());
    // Tiles of a staggered band start at -3, 3 and so on; Paste clips the part beyond the wall.
    const int left = isStaggered && band % 2 == 1 ? -kStride / 2 : 0;
    for (int x = left; x < kWidth; x += kStride)
      row.Paste(x < kStride ? tile : tile.Mirrored(), x, 0);
    grid.Append(row);
  }
  return grid;
}

// The drawn families come up twice as often as the computed ones.
constexpr Family kFamilies[] = {Shapes, Rings,   Corridors, Tiles, Chevrons, Quilt, Switchback,
                                Shapes, Pockets, Slopes,    Lathe, Masonry,  Tiles};

// For the medium, the hard and the soft bricks.
using Palette = std::array<Colour, 3>;

// Plain bricks start blue or pink by their number, so their partner is mostly teal.
constexpr Palette kQuietPalettes[] = {{kPlain, kTeal, kPlain},   {kTeal, kPlain, kPlain},
                                      {kPlain, kPlain, kTeal},   {kTeal, kRed, kPink},
                                      {kRed, kTeal, kPlain},     {kTeal, kPlain, kPink},
                                      {kPlain, kCharcoal, kTeal}};
// Each of these colours has triangles, so bevelled corners keep their paint. A teal, pink or
// charcoal triangle from a quiet palette is packed as a plain one.
constexpr Palette kBrightPalettes[] = {
    {kOrange, kRed, kYellow},  {kBlue, kViolet, kWhite}, {kGreen, kBlue, kYellow},
    {kViolet, kRed, kYellow},  {kRed, kViolet, kWhite},  {kYellow, kOrange, kGreen},
    {kBlue, kOrange, kYellow}, {kGreen, kRed, kWhite},   {kViolet, kBlue, kGreen}};

}  // namespace

std::span<const Family> Families() { return kFamilies; }

Grid PictureLayout(RandomStream& random, const Drawing& picture) {
  Grid grid = Chance(random, 50) ? picture.grid.Mirrored() : picture.grid;
  const Colour variant =
      picture.variants.empty() ? picture.varied : AnyOf(random, picture.variants);
  grid.ForEach([&](int, int, Cell& cell) {
    // Before the shades are set, so that a brick's shade follows its new colour.
    if (cell.colour == picture.varied) cell.colour = variant;
    // Numbers follow the colours, so that they strengthen the picture.
    if (cell.colour == kCharcoal || cell.colour == kBrown) cell.shade = kHard;
    if (cell.colour == kWhite || cell.colour == kPink) cell.shade = kSoft;
  });
  return grid;
}

void AddBorder(RandomStream& random, Grid& picture, int height) {
  if (height <= kVisibleRows) return;
  // Height 13 gives three rows, 14 or more gives four.
  const int rows = std::min(4, height - kVisibleRows + 1);
  const Run stripes = AnyLayers(random);
  const Profile hem = AnyProfile(random);
  Grid bordered = Bevelled(Plot(
      rows, [&](int dx, int y) { return y + hem[dx] / 2 < rows ? stripes[y + hem[dx]] : Cell{}; }));
  // Painted before the picture is joined on, because Paint recolours every cell.
  Paint(random, bordered, true);
  // Pads the picture to a full board, so that the border starts above it: nine rows get two blank
  // ones. A picture that fills the board still gets one.
  bordered.Append(Grid(std::max(1, kVisibleRows - picture.Height())));
  bordered.Append(picture);
  picture = std::move(bordered);
}

void Paint(RandomStream& random, Grid& grid, bool isColourful) {
  const Palette& palette =
      isColourful ? AnyOf(random, kBrightPalettes) : AnyOf(random, kQuietPalettes);
  // Indexed by Shade, so a palette must list medium, hard and soft in that order. Empty cells are
  // coloured too, which Code ignores.
  grid.ForEach([&](int, int, Cell& cell) { cell.colour = palette[cell.shade]; });
}

}  // namespace quindle::levels
