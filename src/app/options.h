// The command line of the game and of the driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/clock.h"
#include "platform/store.h"

namespace quindle {

struct Options {
  // Empty paths stand for the user's own folders.
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  std::optional<glm::ivec2> size;
  std::optional<std::uint64_t> seed;

  // The rest is the driver's. A driven game has a virtual clock, is silent and opens no links.
  bool isDriven = false;
  std::optional<engine::DateTime> now;
  // Written to the store before start-up.
  platform::StoreEntries store;
};

// Answers nothing after printing the help or the version. Throws on a bad command line.
std::optional<Options> ParseOptions(int count, const char* const* arguments, bool isDriven);

}  // namespace quindle
