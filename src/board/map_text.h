// Map files: a tile-map editor's text export with two layers, brick codes and starting numbers.
#pragma once

#include <string>
#include <string_view>

#include "board/level_data.h"

namespace quindle {

enum class MapParse {
  // Blank cells are skipped, and a blank line is an empty row. For the trip and Christmas maps.
  KeepBlank,
  // Blank cells read 0, and blank lines are dropped. For the rescue maps and the test picker.
  Trimming,
};

// Takes any text: what is not a number reads 0. The level starts with 100 balls.
LevelData ParseMapText(std::string_view text, MapParse parse);

// Why the mode cannot be played on this level, or nothing.
std::string MapProblem(const LevelData& level, Mode mode);

struct LoadedMap {
  // Has no rows when there is a problem.
  LevelData level;
  // Empty, or one line that names the file.
  std::string problem;
};

// Reads, parses and checks an asset such as "maps/trip/01_balloon.txt". Does not throw.
LoadedMap LoadMapFile(const std::string& asset, MapParse parse, Mode mode);

// Tells the player why a map does not start.
void ReportRefusedMap(const std::string& problem);

}  // namespace quindle
