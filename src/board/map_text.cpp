/*
 * Turns a text map into a level: it parses the two layers, checks that the mode can be played on
 * the result, and gives back either the level or one line that says why not. Parsing accepts any
 * text, so refusals come only from MapProblem or from a file that cannot be read.
 */
#include "board/map_text.h"

#include <algorithm>
#include <charconv>

#include "core/messages.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace quindle {
namespace {

// Gives one part more than there are separators: "1,2," gives "1", "2" and "", and an empty text
// gives one empty part. AppendRow relies on this when it looks at the last cell.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

std::string_view Trimmed(std::string_view text) {
  // The newline is not needed, as the text is already split at it; \r is left over from Windows
  // line ends.
  constexpr std::string_view kSpace = " \t\r\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool Contains(std::string_view line, std::string_view marker) {
  return line.find(marker) != line.npos;
}

int CellValue(std::string_view cell) {
  // from_chars takes no plus sign, so one is dropped. In "+-5" it stays, so that the cell fails
  // and reads 0 instead of -5.
  if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be a number: "12a" reads 0, and so does a number too large for an int.
  return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

// The line "4,,7," becomes 4, 7 with KeepBlank and 4, 0, 7 with Trimming, which drops only the
// blank after the last comma.
void AppendRow(std::vector<Row>& grid, std::string_view line, MapParse parse) {
  std::vector<std::string_view> cells = Split(line, ',');
  for (std::string_view& cell : cells) cell = Trimmed(cell);
  if (parse == MapParse::KeepBlank) {
    std::erase(cells, std::string_view());
  } else {
    if (cells.back().empty()) cells.pop_back();
    if (cells.empty()) return;
  }
  Row& row = grid.emplace_back();
  for (const std::string_view cell : cells) row.Column.push_back(CellValue(cell));
}

int FewestColumns(Mode mode) {
  // These two size their cells to the map, and the rescue board leaves four columns out of its
  // width.
  if (mode == Mode::NewMaps) return 1;
  if (mode == Mode::Rescue) return 5;
  return LevelData::kColumns;
}

}  // namespace

LevelData ParseMapText(std::string_view text, MapParse parse) {
  LevelData level;
  level.StartBall = 100;
  const std::vector<std::string_view> lines = Split(text, '\n');
  bool isInData = false;
  bool isSecondLayer = false;
  // Rows are known by the lines above them: with "type=Tile Layer 2" at index 20 and "data=" at
  // 21, rows start at 22 and go to rowValue. A line with "layer" in lower case ends them.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    isSecondLayer = isSecondLayer || Contains(lines[i - 2], "type=Tile Layer 2");
    isInData = (isInData || Contains(lines[i - 1], "data")) && !Contains(lines[i], "layer");
    if (isInData) AppendRow(isSecondLayer ? level.rowValue : level.rowIndex, lines[i], parse);
  }
  return level;
}

std::string MapProblem(const LevelData& level, Mode mode) {
  if (level.rowIndex.empty()) return "the map has no rows";
  const auto columns = std::ssize(level.rowIndex.front().Column);
  if (columns == 0) return "the first row is empty";
  if (columns < FewestColumns(mode)) {
    return fmt::format("the map has {} columns and needs {}", columns, FewestColumns(mode));
  }
  // The first row sizes the trip and rescue boards, and the Christmas board is as wide as a
  // numbered level's: a brick past the board's last column would stand outside the walls.
  const bool isFixedWidth = mode == Mode::Happy;
  const auto width = isFixedWidth ? std::ptrdiff_t{LevelData::kColumns} : columns;
  for (std::size_t row = 0; row < level.rowIndex.size(); ++row) {
    const std::vector<int>& codes = level.rowIndex[row].Column;
    // A row shorter than the width is accepted, and the min keeps the search from starting past
    // its end. Zeros beyond the width are accepted too.
    if (std::any_of(codes.begin() + std::min(width, std::ssize(codes)), codes.end(),
                    [](int code) { return code != 0; })) {
      return fmt::format("row {} has bricks past the {} columns of the {}", row + 1, width,
                         isFixedWidth ? "board" : "first row");
    }
  }
  return {};
}

LoadedMap LoadMapFile(const std::string& asset, MapParse parse, Mode mode) {
  std::string problem;
  try {
    LevelData level = ParseMapText(ReadAsset(asset), parse);
    problem = MapProblem(level, mode);
    if (problem.empty()) return {std::move(level), {}};
  } catch (const AssetError&) {
    problem = "the file cannot be read";
  }
  return {LevelData(), fmt::format("{}: {}", asset, problem)};
}

void ReportRefusedMap(const std::string& problem) {
  Log::Problem("{}", problem);
  // The toast also shows over the play screen, where the next map is asked for.
  MiniNoti::Instance->ShowNoti(problem);
}

}  // namespace quindle
