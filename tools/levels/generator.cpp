/*
 * Makes the levels one after another and packs them into bytes. MakeLevels feeds one Generator,
 * first with lessons and then with numbers to generate; the Generator plans a level, tries layouts
 * and keeps the first that passes its checks. Levels must be made in order, because the decks and
 * the levels kept so far are shared: they decide what the next level may be about and what it must
 * differ from. BrokenRule guards lessons and generated levels alike, and Pack counts on its height
 * limit to store a height in one byte.
 */
#include "levels/generator.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "levels/difficulty.h"
#include "levels/patterns.h"
#include "levels/specials.h"

namespace quindle::levels {
namespace {

constexpr int kPictureEvery = 5;
constexpr int kAttempts = 200;
// A level differs from each of the last few in at least this many cells of the opening board.
constexpr int kNeighbours = 5;
constexpr int kLeastDifference = 20;

// The third star takes about ten bricks a turn, and a level lasts at least until its last row is
// in.
bool HasBricksForThreeStars(const Grid& grid) {
  // Twenty rows need at least 20 - 11 + 1 = 10 turns, hence 10 * 12 = 120 bricks. Up to twelve
  // rows the floor of 44 decides.
  const int fewestTurns = grid.Height() - kVisibleRows + 1;
  return grid.ScoringBricks() >= std::max(44, 10 * (fewestTurns + 2));
}

// A slab from wall to wall leaves no shot to look for.
bool HasRoomToAim(const Grid& grid) {
  // Trimmed, so that the blank rows of the frame do not make a dense layout look airy.
  return grid.ScoringBricks() * 100 <= 76 * kWidth * grid.Trimmed().Height();
}

int Difference(const Grid& a, const Grid& b) {
  int cells = 0;
  // Counted from the bottom row up, since the bottom rows are the ones on the board at the start,
  // whatever the heights.
  for (int up = 1; up <= kVisibleRows; ++up) {
    for (int x = 0; x < kWidth; ++x) {
      cells += a.At(x, a.Height() - up).IsSolid() != b.At(x, b.Height() - up).IsSolid();
    }
  }
  return cells;
}

// The same for two levels that differ only in their paint and their numbers.
std::string Arrangement(const Grid& grid) {
  std::string kinds;
  for (const Cell& cell : grid.Cells()) kinds += static_cast<char>(cell.kind);
  return kinds;
}

class Generator {
 public:
  explicit Generator(const Library& library) : _library(library) {}

  void AddLesson(const Drawing& lesson) {
    Level level{lesson.balls, lesson.grid};
    level.Frame(lesson.gap);
    const std::string rule = BrokenRule(level);
    if (!rule.empty()) throw std::runtime_error("lesson \"" + lesson.name + "\": " + rule);
    Add(std::move(level));
  }

  void AddGenerated() {
    const int number = static_cast<int>(levels.size()) + 1;
    // Each level has a stream of its own, so the number of failed attempts at one does not shift
    // the draws of the next.
    RandomStream random(RandomStream(number).Next());
    const Plan plan = MakePlan(random, number);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      Level level = Attempt(random, plan, Difficulty::Of(random, number), attempt);
      if (IsWorthPlaying(level, plan)) return Add(std::move(level));
    }
    throw std::runtime_error("found no good layout for level " + std::to_string(number));
  }

  std::vector<Level> levels;

 private:
  // What a level is about. It holds while layouts are tried.
  struct Plan {
    const Drawing* picture = nullptr;
    Family family = nullptr;
    std::vector<Kind> themes;

    bool Suits(Kind theme) const {
      if (picture && (NeedsOwnRow(theme) || theme == kArmoured)) return false;
      return std::ranges::none_of(themes, [theme](Kind other) {
        return other == theme || (NeedsOwnRow(other) && NeedsOwnRow(theme));
      });
    }
  };

  Plan MakePlan(RandomStream& random, int number) {
    Plan plan;
    if (number % kPictureEvery == 0) {
      plan.picture = &_library.pictures[_pictures.Deal(random)];
    } else {
      plan.family = Families()[_families.Deal(random)];
    }
    // One or two themes below level 200, two up to 599, then two or three.
    const int wanted =
        plan.picture ? 1 : Between(random, number < 200 ? 1 : 2, number < 600 ? 2 : 3);
    while (std::ssize(plan.themes) < wanted) {
      const Kind theme =
          Themes()[_themes.Deal(random, [&](int card) { return plan.Suits(Themes()[card]); })];
      // A theme that needs its own row is added last; Suits lets in at most one of them.
      plan.themes.insert(NeedsOwnRow(theme) ? plan.themes.end() : plan.themes.begin(), theme);
    }
    return plan;
  }

  Level Attempt(RandomStream& random, const Plan& plan, const Difficulty& difficulty,
                int attempt) const {
    // A slim motif that keeps failing gets more rows.
    const int height = difficulty.height + attempt / 20;
    Level level{difficulty.balls};
    Grid& grid = level.grid;
    if (plan.picture) {
      grid = PictureLayout(random, *plan.picture);
    } else {
      grid = plan.family(random, _library, height).Trimmed();
      Paint(random, grid, Chance(random, 30));
    }
    AddPickups(random, grid);
    for (const Kind theme : plan.themes) AddTheme(random, grid, theme);
    // After the pickups and the themes, which are therefore placed in the picture alone.
    if (plan.picture) AddBorder(random, grid, height);
    // A layout that fits keeps a row free above it, for the balls that get behind.
    const int spare = kVisibleRows - 1 - grid.Height();
    // A layout of eight rows has spare 2 and a gap of 2, one of ten rows has no gap. A taller one
    // gets 2 again, but a picture 0, so that it fills the board below its border.
    level.Frame(spare >= 0 || plan.picture ? std::clamp(spare, 0, 2) : 2);
    FillLateBlankRows(random, grid);
    AssignNumbers(level, difficulty.load);
    return level;
  }

  bool IsWorthPlaying(const Level& level, const Plan& plan) const {
    const auto looksAlike = [&](const Level& other) {
      return Difference(level.grid, other.grid) < kLeastDifference;
    };
    const auto neighbours =
        levels.end() - std::min<std::ptrdiff_t>(kNeighbours, std::ssize(levels));
    // A picture is what it is, and is told from its neighbours by its colours.
    const bool looksGood = plan.picture || (HasRoomToAim(level.grid) &&
                                            std::none_of(neighbours, levels.end(), looksAlike));
    // Unlike the look, a repeated arrangement is checked against all levels so far, lessons
    // included, and for pictures too.
    return looksGood && BrokenRule(level).empty() && HasBricksForThreeStars(level.grid) &&
           !_arrangements.contains(Arrangement(level.grid));
  }

  void Add(Level level) {
    // Before the move, which leaves the level without its cells.
    _arrangements.insert(Arrangement(level.grid));
    levels.push_back(std::move(level));
  }

  // _pictures takes its size from _library, which must therefore be declared, and so initialised,
  // first.
  const Library& _library;
  Deck _pictures{_library.pictures.size()};
  Deck _families{Families().size()};
  Deck _themes{Themes().size()};
  std::set<std::string> _arrangements;
};

void AppendWord(std::string& bytes, std::size_t word) {
  // Lowest byte first: 4000 gives 160, 15, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

}  // namespace

std::string BrokenRule(const Level& level) {
  const Grid& grid = level.grid;
  if (level.balls < 1) return "it has no balls";
  if (grid.Height() > 255) return "it has more than 255 rows";
  for (int y = 0; y < grid.Height(); ++y) {
    // With 14 rows, rows 0 to 2 enter later.
    const bool entersLater = y < grid.Height() - kVisibleRows;
    if (entersLater && grid.IsRowBlank(y)) return "a blank row above the board would end it early";
    for (int x = 0; x < kWidth; ++x) {
      const Cell cell = grid.At(x, y);
      if (cell.IsScoring() && cell.number < 1) return "a brick has no number";
      if (!cell.IsImmovable()) continue;
      if (entersLater) return "an immovable brick is above the board";
      for (int above = 0; above < y; ++above) {
        // A gate swings only when it moves, so it could come to rest shut for good.
        if (grid.At(x, above).IsGate()) return "a gate is above an immovable brick";
      }
    }
  }
  return {};
}

std::vector<Level> MakeLevels(const Library& library, int count) {
  Generator generator(library);
  for (int index = 0; index < count; ++index) {
    if (index < std::ssize(library.lessons)) {
      generator.AddLesson(library.lessons[index]);
    } else {
      generator.AddGenerated();
    }
  }
  // A member of a local object is not moved on return by itself, and would be copied.
  return std::move(generator.levels);
}

std::string Pack(const std::vector<Level>& levels) {
  using namespace level_pack;
  std::string index;
  std::string records;
  AppendWord(index, levels.size());
  for (const Level& level : levels) {
    // The offset of the record: past the whole index and the records already written.
    AppendWord(index, kIndexAt + levels.size() * kIndexEntrySize + records.size());
    const bool isColourLevel = std::ranges::any_of(level.grid.Cells(), IsColourCode, &Cell::Code);
    index += static_cast<char>(isColourLevel ? kColourFlag : 0);
    records += static_cast<char>(level.balls);
    records += static_cast<char>(level.grid.Height());
    for (const Cell& cell : level.grid.Cells()) {
      records += static_cast<char>(cell.Code());
      // An empty cell takes one byte and a filled one two, so a record's length shows only when
      // its cells are read.
      if (!cell.IsEmpty()) records += static_cast<char>(cell.number);
    }
  }
  const std::string body = index + records;
  std::string bytes(kMagic);
  AppendWord(bytes, Checksum(body));
  return bytes + body;
}

}  // namespace quindle::levels
