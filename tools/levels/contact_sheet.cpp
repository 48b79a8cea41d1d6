// Draws many levels side by side, as an SVG on standard output. scripts/level-sheet runs it.
//
//   quindle-sheet levels PACK_FILE FIRST COUNT STEP
//   quindle-sheet maps MAP_FILE...
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/map_text.h"
#include "board/read_write.h"
#include "levels/grid.h"

namespace quindle::levels {
namespace {

constexpr int kCell = 16;
constexpr int kMargin = 14;
constexpr int kSheetColumns = 120;

struct Entry {
  std::string caption;
  LevelData level;
};

const std::map<int, const char*> kFills{
    {kRed, "#e23b3b"},    {kOrange, "#f08030"},   {kGreen, "#27ae5f"},    {kYellow, "#ffd23c"},
    {kViolet, "#9548f5"}, {kBlue, "#3a8de0"},     {kWhite, "#ffffff"},    {kPink, "#ff9cc8"},
    {kBrown, "#96603a"},  {kCharcoal, "#474a5c"}, {kTeal, "#25c4bd"},     {kArmoured, "#8e9ab0"},
    {kIron, "#666666"},   {kAnchored, "#b08850"}, {kOpenGate, "#b6e86a"}, {kClosedGate, "#5d8a2a"}};

// The signs of the library, for the bricks that act.
const std::map<int, char> kSigns{{kRowRay, '-'},   {kColumnRay, '|'},   {kCrossRay, '+'},
                                 {kRowBurst, '='}, {kColumnBurst, '!'}, {kCrossBurst, 'x'},
                                 {kOneBall, '1'},  {kTwoBalls, '2'},    {kThreeBalls, '3'},
                                 {kTurner, '^'},   {kBlast, '*'},       {kSuperBomb, '$'},
                                 {kRocket, 'r'},   {kLaserBomb, 'z'},   {kCrossBomb, 'k'}};

// In a box of one cell at the origin.
std::string BrickPicture(int code, int number) {
  if (const auto sign = kSigns.find(code); sign != kSigns.end()) {
    return fmt::format(R"(<circle cx="8" cy="8" r="7" fill="{}" stroke="#fff"/>)"
                       R"(<text x="8" y="12" font-size="12" fill="#fff">{}</text>)",
                       Cell{Kind(code)}.IsTrigger() ? "none" : "#000", sign->second);
  }
  int corner = code >= kBottomLeft && code <= kTopLeft ? code - kBottomLeft : -1;
  if (code > kWhite && code < kPink) {
    corner = (code - kWhite - 1) % 4;
    code = kRed + (code - kWhite - 1) / 4;
  }
  const char* fill = kFills.contains(code) ? kFills.at(code) : "#6fa8ff";
  if (corner >= 0) {
    return fmt::format(R"svg(<path d="M.5 .5v15h15z" fill="{}" transform="rotate({} 8 8)"/>)svg",
                       fill, -90 * corner);
  }
  return fmt::format(R"(<rect x=".5" y=".5" width="15" height="15" rx="2" fill="{}"/>)"
                     R"(<text x="8" y="11" font-size="7" opacity=".6">{}</text>)",
                     fill, number);
}

std::string LevelPicture(const Entry& entry, int columns) {
  const std::vector<Row>& rows = entry.level.rowIndex;
  const int height = static_cast<int>(rows.size()) * kCell;
  std::string svg =
      fmt::format(R"(<rect width="{}" height="{}" fill="#23215c"/>)"
                  R"(<text x="{}" y="{}" font-size="11" fill="#ccc">{}</text>)",
                  columns * kCell, height, columns * kCell / 2, height + 12, entry.caption);
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y].Column); ++x) {
      if (rows[y].Column[x] <= 0) continue;
      svg += fmt::format("<g transform=\"translate({} {})\">{}</g>", x * kCell, y * kCell,
                         BrickPicture(rows[y].Column[x], entry.level.NumberAt(y, x)));
    }
  }
  return svg;
}

// The levels of a shelf stand on one line, as they stand on the board.
void PrintSheet(const std::vector<Entry>& entries) {
  const int columns = static_cast<int>(entries.at(0).level.rowIndex.at(0).Column.size());
  const int perShelf = std::max(1, kSheetColumns / (columns + 1));
  const int stride = columns * kCell + kMargin;
  const auto heightOf = [](const Entry& entry) { return std::ssize(entry.level.rowIndex) * kCell; };
  std::string body;
  std::ptrdiff_t floor = 0;
  for (auto first = entries.begin(); first != entries.end();) {
    const auto end = first + std::min<std::ptrdiff_t>(perShelf, entries.end() - first);
    floor += 2 * kMargin + heightOf(*std::ranges::max_element(first, end, {}, heightOf));
    for (int x = kMargin; first != end; ++first, x += stride) {
      body += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", x, floor - heightOf(*first),
                          LevelPicture(*first, columns));
    }
  }
  fmt::print(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" text-anchor="middle" )"
      R"(font-family="DejaVu Sans"><rect width="100%" height="100%" fill="#0e0e2c"/>{}</svg>)",
      perShelf * stride + kMargin, floor + 2 * kMargin, body);
}

std::string ReadFile(const std::string& name) {
  std::ostringstream bytes;
  if (!(bytes << std::ifstream(name, std::ios::binary).rdbuf())) {
    throw std::runtime_error("cannot read " + name);
  }
  return bytes.str();
}

std::vector<Entry> Choose(const std::vector<std::string>& words) {
  std::vector<Entry> entries;
  if (words.size() == 5 && words[0] == "levels") {
    const LevelPack pack(ReadFile(words[1]), words[1]);
    const int step = std::clamp(std::atoi(words[4].c_str()), 1, pack.size());
    int number = std::max(1, std::atoi(words[2].c_str()));
    for (int left = std::atoi(words[3].c_str()); left > 0 && number <= pack.size(); --left) {
      const LevelData level = pack[number - 1];
      entries.push_back({fmt::format("{}: {} balls", number, level.StartBall), level});
      number += step;
    }
  } else if (!words.empty() && words[0] == "maps") {
    for (auto file = words.begin() + 1; file != words.end(); ++file) {
      const LevelData level = ParseMapText(ReadFile(*file), MapParse::Trimming);
      if (level.rowIndex.empty()) throw std::runtime_error(*file + " has no rows");
      entries.push_back({std::filesystem::path(*file).stem().string(), level});
    }
  }
  if (entries.empty()) throw std::runtime_error("nothing to draw");
  return entries;
}

}  // namespace
}  // namespace quindle::levels

int main(int argc, char** argv) {
  try {
    quindle::levels::PrintSheet(quindle::levels::Choose({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    fmt::print(stderr, "quindle-sheet: {}\n", error.what());
    return 1;
  }
}
