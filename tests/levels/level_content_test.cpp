// The levels and maps as the game reads them, and the tool's checks of what a designer draws.
#include <algorithm>
#include <map>
#include <set>

#include "board/map_loaders.h"
#include "board/read_write.h"
#include "engine/assets.h"
#include "levels/generator.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class LevelContent : public GameTest {
 protected:
  LevelContent() { Start(); }

  // A row without any cells counts as blank too.
  static bool IsBlank(const Row& row) {
    return std::ranges::all_of(row.Column, [](int code) { return code == 0; });
  }

  static bool FitsTheBoard(const LevelData& level) {
    // The signed size matters: for a level of 5 rows, rows - 11 is -6 and not a huge unsigned
    // number.
    const auto rows = std::ssize(level.rowIndex);
    for (int y = 0; y < rows; ++y) {
      const Row& row = level.rowIndex[y];
      const bool hasImmovable = std::ranges::count(row.Column, levels::kAnchored) > 0 ||
                                std::ranges::count(row.Column, levels::kIron) > 0;
      // The last 11 rows fill the board at the start and the earlier ones come down later. Of 13
      // rows, the first two may be neither blank nor hold an anchored or iron brick.
      if (row.Column.size() != 11 || (y < rows - 11 && (IsBlank(row) || hasImmovable)))
        return false;
    }
    return rows >= 11;
  }
};

TEST_F(LevelContent, EveryLevelIsItsOwnAndEveryKindIsTaughtAndComesBack) {
  const LevelPack& pack = Find<ReadWrite>()._levels;
  ASSERT_EQ(pack.size(), 4000);
  std::set<std::string> seen;
  std::map<int, int> lastSeenAt;
  for (int index = 0; index < pack.size(); ++index) {
    SCOPED_TRACE(index + 1);
    const LevelData level = pack[index];
    ASSERT_TRUE(FitsTheBoard(level));
    std::string codes;
    // Strung together, the codes make a key for the layout. FitsTheBoard has fixed the width at
    // 11, so two different layouts cannot give the same string.
    for (const Row& row : level.rowIndex) codes.append(row.Column.begin(), row.Column.end());
    ASSERT_TRUE(seen.insert(codes).second);
    ASSERT_EQ(pack.IsColourLevel(index),
              std::ranges::any_of(codes, [](int code) { return code >= 33 && code <= 38; }));
    for (const int code : std::set(codes.begin(), codes.end())) {
      if (code >= levels::kRed && code <= levels::kTeal) continue;
      // Levels 1 to 30 may bring in new codes. From index 30 on, a code must have appeared in an
      // earlier level.
      ASSERT_TRUE(index < 30 || lastSeenAt.contains(code)) << "code " << code << " has no lesson";
      lastSeenAt[code] = index;
    }
    // A code last seen at index 10 may be missing up to index 59 and fails the check at 60.
    for (const auto& [code, at] : lastSeenAt) ASSERT_LT(index - at, 50) << "code " << code;
  }
}

TEST_F(LevelContent, TheLevelsAreTheOnesThatWereProvenWinnable) {
  // Compares the bytes themselves, so it also catches a change that breaks none of the rules in
  // the test above.
  EXPECT_EQ(level_pack::Checksum(ReadAsset("levels.pack")), 0x342CF590u)
      << "If the change is meant, run scripts/play-levels and bring docs/levels.md up to date.";
}

TEST_F(LevelContent, ADamagedPackIsRefused) {
  const std::string whole = ReadAsset("levels.pack");
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 1;
  // Nothing at all, a few bytes, a longer piece and a file of full length with one bit changed.
  // The last can't be told by its size.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, 6), whole.substr(0, 9000), flipped}) {
    EXPECT_THROW(LevelPack(bytes, "levels.pack"), AssetError) << bytes.size();
  }
  // Valid indices end at 3999, so this is the first one past the end.
  EXPECT_THROW(Find<ReadWrite>()._levels[4000], AssetError);
}

TEST_F(LevelContent, EveryMapFitsItsBoard) {
  MapLoader& christmas = *GetMapDataXmas::Instance;
  ASSERT_EQ(christmas.TotalLevel(), 42);
  for (int index = 0; index < 42; ++index) {
    // SelectLevel has to come first, since data holds the map that was selected last.
    christmas.SelectLevel(index);
    EXPECT_TRUE(FitsTheBoard(christmas.data)) << christmas.listMaps[index];
  }
  MapLoader& trip = *GetMapData::Instance;
  ASSERT_EQ(trip.TotalLevel(), 20);
  for (int index = 0; index < 20; ++index) {
    SCOPED_TRACE(trip.listMaps[index]);
    trip.SelectLevel(index);
    // At 22 columns the last is inside the right wall, and a 30th row would be inside the ceiling.
    const std::vector<Row>& rows = trip.data.rowIndex;
    // Must stop the test on failure, because the check below steps back eight rows from the end.
    ASSERT_EQ(rows.size(), 29u);
    for (const Row& row : rows) EXPECT_TRUE(row.Column.size() == 22 && row.Column.back() == 0);
    EXPECT_TRUE(std::all_of(rows.end() - 8, rows.end(), IsBlank));
  }
}

TEST(LevelDrawings, AMistakeIsReportedWithItsPlace) {
  // Gives an empty string for a sound drawing. Mistakes in the text come as exceptions with a
  // place, and broken rules as the string from BrokenRule.
  const auto complaint = [](const std::string& rows) -> std::string {
    try {
      const auto lesson = levels::ParseDrawings("drawing A\nballs 9\n" + rows, "a.txt", 11).at(0);
      levels::Level level{lesson.balls, lesson.grid};
      // Has to run before the rules are checked, as the gap decides which rows lie above the
      // board.
      level.Frame(lesson.gap);
      return levels::BrokenRule(level);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  };
  // The first case is sound and shows that a complaint is not given for everything. The others
  // each hold one mistake, such as a row of 10 signs or 256, one more than the highest number.
  const std::pair<const char*, const char*> cases[] = {
      {"..##*##.... 5 *:2", ""},
      {"..##*##... 5", "a.txt:3: expected a row of 11 signs"},
      {"..##X##.... 5", "a.txt:3: unknown sign X"},
      {"..##*##.... 256", "a.txt:3: expected a number from 0 to 255"},
      {"..1...1....", "a.txt: A has nothing to break"},
      {"..##*##....", "a brick has no number"},
      {"gap 11\n#.......... 5\n...........", "a blank row above the board would end it early"},
      {"gap 11\n%.......... 5", "an immovable brick is above the board"},
      {"c.......... 5\n&..........", "a gate is above an immovable brick"},
  };
  for (const auto& [rows, expected] : cases) EXPECT_EQ(complaint(rows), expected) << rows;
}

}  // namespace
}  // namespace quindle
