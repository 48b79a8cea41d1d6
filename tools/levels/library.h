// The hand-drawn files under assets/levels. docs/levels.md describes their form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/grid.h"

namespace quindle::levels {

struct Drawing {
  std::string name;
  Grid grid;
  // Of a lesson: its balls, and the blank rows under it.
  int balls = 0;
  int gap = 0;
  // Of a picture: `varied` may be replaced by any of `variants`.
  Colour varied = kPlain;
  std::vector<Colour> variants;
};

// Throws a std::runtime_error that names `file` and the line.
std::vector<Drawing> ParseDrawings(std::string_view text, const std::string& file, int width);

struct Library {
  static constexpr int kTileWidth = 5;

  explicit Library(const std::filesystem::path& folder);

  std::vector<Drawing> lessons, pictures, shapes, tiles;
};

}  // namespace quindle::levels
