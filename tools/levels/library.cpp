/*
 * Parses the drawing files into grids of cells with their settings. ParseDrawings goes line by
 * line: ParseLine opens a drawing at its heading, and later lines add settings or rows to the last
 * one opened. Parsing errors are thrown without a place and get the file and the line on their way
 * out. Only when all lines are read are the drawings checked and their triangles dressed, since a
 * triangle may lean on the row below it.
 */
#include "levels/library.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quindle::levels {
namespace {

constexpr Cell Coloured(Colour colour) { return {kSquare, kMedium, colour}; }

// clang-format off
const std::map<char, Cell> kLegend{
    {'.', {}}, {'?', kSpot}, {'#', Brick(kMedium)}, {'H', Brick(kHard)}, {'s', Brick(kSoft)},
    {'b', {kBottomLeft}}, {'d', {kBottomRight}}, {'q', {kTopRight}}, {'p', {kTopLeft}},
    {'R', Coloured(kRed)}, {'O', Coloured(kOrange)}, {'G', Coloured(kGreen)},
    {'Y', Coloured(kYellow)}, {'V', Coloured(kViolet)}, {'B', Coloured(kBlue)},
    {'W', Coloured(kWhite)}, {'P', Coloured(kPink)}, {'N', Coloured(kBrown)},
    {'K', Coloured(kCharcoal)}, {'T', Coloured(kTeal)},
    {'@', {kArmoured}}, {'%', {kAnchored}}, {'&', {kIron}}, {'o', {kOpenGate}}, {'c', {kClosedGate}},
    {'1', {kOneBall}}, {'2', {kTwoBalls}}, {'3', {kThreeBalls}}, {'^', {kTurner}},
    {'-', {kRowRay}}, {'|', {kColumnRay}}, {'+', {kCrossRay}},
    {'=', {kRowBurst}}, {'!', {kColumnBurst}}, {'x', {kCrossBurst}},
    {'*', {kBlast}}, {'$', {kSuperBomb}}, {'r', {kRocket}}, {'z', {kLaserBomb}}, {'k', {kCrossBomb}},
};
// clang-format on

Cell CellOf(char sign) {
  const auto found = kLegend.find(sign);
  if (found == kLegend.end()) throw std::runtime_error(std::string("unknown sign ") + sign);
  return found->second;
}

int NumberOf(std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so "12x" and a missing word fail as well.
  if (error != std::errc() || end != word.data() + word.size() || number < 0 || number > 255) {
    throw std::runtime_error("expected a number from 0 to 255");
  }
  return number;
}

// "..##*##..  12  *:5" is a row of twelves whose blast has a five.
Grid ParseRow(const std::string& signs, std::istream& rest, int width) {
  if (std::ssize(signs) != width) {
    throw std::runtime_error("expected a row of " + std::to_string(width) + " signs");
  }
  int number = 0;
  std::map<char, int> exceptions;
  // A later plain number replaces an earlier one, as the cells are numbered only after the last
  // word.
  for (std::string word; rest >> word;) {
    if (word.size() > 1 && word[1] == ':') {
      exceptions[word[0]] = NumberOf(word.substr(2));
    } else {
      number = NumberOf(word);
    }
  }
  Grid row(1, width);
  row.ForEach([&](int x, int, Cell& cell) {
    cell = CellOf(signs[x]);
    // try_emplace leaves an exception for the sign as it is, and otherwise files the row's number
    // under it.
    if (cell.IsScoring()) cell.number = exceptions.try_emplace(signs[x], number).first->second;
  });
  return row;
}

void ParseLine(const std::string& line, int width, std::vector<Drawing>& drawings) {
  std::istringstream words(line);
  const auto next = [&words] {
    std::string word;
    words >> word;
    return word;
  };
  const std::string first = next();
  if (first.empty() || first.starts_with(';')) return;
  if (first == "drawing") {
    drawings.push_back({.grid = Grid(0, width)});
    // The name is the rest of the line, spaces and all.
    std::getline(words >> std::ws, drawings.back().name);
    return;
  }
  if (drawings.empty()) throw std::runtime_error("expected \"drawing\" and a name");
  Drawing& drawing = drawings.back();
  if (first == "balls") {
    drawing.balls = NumberOf(next());
  } else if (first == "gap") {
    drawing.gap = NumberOf(next());
  } else if (first == "vary") {
    // "vary R OG" lets red turn into orange or green. A missing first word reads as a null
    // character, which CellOf refuses.
    drawing.varied = CellOf(next()[0]).colour;
    for (const char sign : next()) drawing.variants.push_back(CellOf(sign).colour);
  } else {
    // Any other first word is taken as the signs of a row.
    drawing.grid.Append(ParseRow(first, words, width));
  }
}

// A triangle takes the colour and the shade of what it leans on: the brick beside it, or failing
// that the one above or below. A few rounds carry them along triangles that lean on each other.
void DressTriangles(Grid& grid) {
  for (int round = 0; round < 3; ++round) {
    grid.ForEach([&](int x, int y, Cell& cell) {
      if (!cell.IsTriangle() || cell.colour != kPlain) return;
      // The two sides of the right angle: a kBottomLeft leans to the left and down.
      const int across = cell.kind == kBottomLeft || cell.kind == kTopLeft ? -1 : 1;
      const int along = cell.kind == kBottomLeft || cell.kind == kBottomRight ? 1 : -1;
      // The brick beside comes second, so it overrules the other. Shades come from squares only,
      // colours also from triangles that have theirs.
      for (const Cell& support : {grid.At(x, y + along), grid.At(x + across, y)}) {
        if (support.kind == kSquare) cell.shade = support.shade;
        if (HasTriangles(support.colour)) cell.colour = support.colour;
      }
    });
  }
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, int width) {
  std::ostringstream text;
  // Copying no characters counts as a failure, so an empty file is refused just like a missing
  // one.
  if (!(text << std::ifstream(file).rdbuf()))
    throw std::runtime_error("cannot read " + file.string());
  return ParseDrawings(text.str(), file.string(), width);
}

}  // namespace

std::vector<Drawing> ParseDrawings(std::string_view text, const std::string& file, int width) {
  std::vector<Drawing> drawings;
  std::istringstream lines{std::string(text)};
  int lineNumber = 1;
  for (std::string line; std::getline(lines, line); ++lineNumber) {
    try {
      ParseLine(line, width, drawings);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  if (drawings.empty()) throw std::runtime_error(file + ": there is no drawing");
  for (Drawing& drawing : drawings) {
    // Also catches a heading with no rows under it.
    if (drawing.grid.ScoringBricks() == 0) {
      throw std::runtime_error(file + ": " + drawing.name + " has nothing to break");
    }
    DressTriangles(drawing.grid);
  }
  return drawings;
}

// A bad file throws out of the constructor, so there is never a library with only some of its
// lists. Tiles are five cells wide, the other drawings as wide as the board.
Library::Library(const std::filesystem::path& folder)
    : lessons(ReadDrawings(folder / "lessons.txt", kWidth)),
      pictures(ReadDrawings(folder / "pictures.txt", kWidth)),
      shapes(ReadDrawings(folder / "shapes.txt", kWidth)),
      tiles(ReadDrawings(folder / "tiles.txt", kTileWidth)) {}

}  // namespace quindle::levels
