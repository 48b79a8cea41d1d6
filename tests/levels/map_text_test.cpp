/*
 * Checks how map text becomes the two grids of a LevelData, and how MapProblem words its reason
 * when a mode cannot use them. The first layer fills rowIndex and the second rowValue; the
 * MapParse argument decides what becomes of blank cells and rows.
 */
#include "board/map_text.h"

#include <gtest/gtest.h>

#include <regex>

namespace quindle {
namespace {

using Grid = std::vector<Row>;

constexpr const char* kEditorExport = R"([header]
width=3
height=2
tilewidth=64
tileheight=64
orientation=orthogonal

[tilesets]
tileset=../bricks.png,64,64,0,0

[layer]
type=Tile Layer 1
data=
1,0,32,
0,7,0

[layer]
type=Tile Layer 2
data=
10,0,25,
0,0,0
)";

TEST(MapText, ReadsAnEditorsExportWithEitherLineEnding) {
  const std::string windows = std::regex_replace(kEditorExport, std::regex("\n"), "\r\n");
  for (const std::string& text : {std::string(kEditorExport), windows}) {
    const LevelData trimmed = ParseMapText(text, MapParse::Trimming);
    EXPECT_EQ(trimmed.rowIndex, (Grid{{{1, 0, 32}}, {{0, 7, 0}}}));
    EXPECT_EQ(trimmed.rowValue, (Grid{{{10, 0, 25}}, {{0, 0, 0}}}));
    const LevelData kept = ParseMapText(text, MapParse::KeepBlank);
    // The blank line after the first layer and the line break that ends the text each leave an
    // empty row here, which Trimming drops.
    EXPECT_EQ(kept.rowIndex, (Grid{{{1, 0, 32}}, {{0, 7, 0}}, {}}));
    EXPECT_EQ(kept.rowValue, (Grid{{{10, 0, 25}}, {{0, 0, 0}}, {}}));
  }
}

TEST(MapText, TheTwoParsesDifferOnlyInBlankCells) {
  // KeepBlank skips an empty cell, while Trimming reads it as 0 and drops only the one after the
  // last comma: "1,2,,3," gives 1,2,3 and 1,2,0,3. Both accept one sign and outer spaces, and read
  // other text or a number too big for an int as 0.
  const struct {
    const char* line;
    std::vector<int> kept, trimmed;
  } cases[] = {
      {"1,2,,3,", {1, 2, 3}, {1, 2, 0, 3}},
      {"7,x,9", {7, 0, 9}, {7, 0, 9}},
      {" +4 ,\t-2,5x,1 2,+-3,+", {4, -2, 0, 0, 0, 0}, {4, -2, 0, 0, 0, 0}},
      {"99999999999,1, , ", {0, 1}, {0, 1, 0}},
  };
  for (const auto& [line, kept, trimmed] : cases) {
    const std::string text = std::string("[layer]\ntype=Tile Layer 1\ndata=\n") + line;
    EXPECT_EQ(ParseMapText(text, MapParse::KeepBlank).rowIndex, Grid{{kept}}) << line;
    EXPECT_EQ(ParseMapText(text, MapParse::Trimming).rowIndex, Grid{{trimmed}}) << line;
  }
}

TEST(MapText, ASmallNumberLayerReadsAsZeros) {
  const LevelData level = ParseMapText(
      "[layer]\ntype=Tile Layer 1\ndata=\n1,1\n1,1\n[layer]\ntype=Tile Layer 2\ndata=\n8",
      MapParse::Trimming);
  // The second layer holds one cell, so the other lookups fall past its row's end and past its
  // last row.
  EXPECT_EQ(level.NumberAt(0, 0), 8);
  EXPECT_EQ(level.NumberAt(0, 1), 0);
  EXPECT_EQ(level.NumberAt(1, 0), 0);
}

TEST(MapText, SaysWhyAModeCannotUseAMap) {
  // Rows are counted from 1, and zeros past the width are allowed where a brick is not. In Happy
  // the limit stays 11 even if the first row has 12 cells. The leading line break matters: a
  // "data=" that opens the text yields no rows.
  const struct {
    const char* text;
    Mode mode;
    const char* problem;
  } cases[] = {
      {"", Mode::NewMaps, "the map has no rows"},
      {"data=\n1,1,1", Mode::NewMaps, "the map has no rows"},
      {"\ndata=\n\n1,1,1", Mode::NewMaps, "the first row is empty"},
      {"\ndata=\n1,1,1,1", Mode::NewMaps, ""},
      {"\ndata=\n1,1,1,1", Mode::Rescue, "the map has 4 columns and needs 5"},
      {"\ndata=\n1,1,1,1", Mode::Happy, "the map has 4 columns and needs 11"},
      {"\ndata=\n1,1,1,1\n\n1,1,1,1,0,0,", Mode::NewMaps, ""},
      {"\ndata=\n1,1,1,1\n1,1,1,1,0,2", Mode::NewMaps,
       "row 2 has bricks past the 4 columns of the first row"},
      {"\ndata=\n1,1,1,1,1,1,1,1,1,1,1,0\n1,1,1,1,1,1,1,1,1,1,1,1", Mode::Happy,
       "row 2 has bricks past the 11 columns of the board"},
  };
  for (const auto& [text, mode, problem] : cases) {
    EXPECT_EQ(MapProblem(ParseMapText(text, MapParse::KeepBlank), mode), problem) << text;
  }
}

}  // namespace
}  // namespace quindle
