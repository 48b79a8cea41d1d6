/*
 * Turns the command line into Options. Most flags are first taken as text and converted after the
 * parse, so that a bad size, store file or time throws an error that names its flag; the seed is
 * left to the parser to convert. The driver's own flags are registered only for a driven run.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/desktop_device.h"

namespace quindle {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size(0);
  char extra = 0;
  // The last field catches leftover text: 540x960 fills two fields and passes, while 540x960p
  // fills three and is refused. At most five digits are read for each number, which keeps both
  // within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
      std::min(size.x, size.y) < 64 || std::max(size.x, size.y) > 8192) {
    throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 64 to 8192, such as 540x960");
  }
  return size;
}

platform::StoreEntries ReadStoreFile(const std::string& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) {
    throw std::runtime_error("--store: cannot read " + file);
  }
  // With exceptions turned off, a syntax error gives a discarded value, which is no object either,
  // so the next test refuses both.
  const auto document = nlohmann::json::parse(stream, nullptr, false);
  if (!document.is_object()) {
    throw std::runtime_error("--store: " + file + " is not one JSON object");
  }
  platform::StoreEntries entries;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      entries[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      // Only a number that survives the narrowing gets here: 4294967296 would become 0, which
      // differs from its double.
      entries[key] = value.get<int>();
    } else {
      throw std::runtime_error("--store: \"" + key + "\" is neither a 32-bit integer nor a text");
    }
  }
  return entries;
}

}  // namespace

std::optional<Options> ParseOptions(int count, const char* const* arguments, bool isDriven) {
  Options options{.isDriven = isDriven};
  std::string data, settings, size, store, now;
  CLI::App app(isDriven ? "Plays Quindle with no window, by commands on standard input."
                        : "Quindle, a ball-and-brick shooter.");
  app.set_version_flag("--version", "Quindle " + platform::DesktopDevice::Version());
  app.add_option("--data", data, "Folder for progress (default: ~/.local/share/quindle)")
      ->type_name("DIR");
  app.add_option("--settings", settings, "Settings (default: ~/.config/quindle/settings.json)")
      ->type_name("FILE");
  app.add_option("--size", size, "Size of the picture in pixels")->type_name("WxH");
  app.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  if (isDriven) {
    app.add_option("--store", store, "JSON object written to the store before start-up")
        ->type_name("FILE");
    app.add_option("--now", now, "Start of the wall clock, such as 2026-03-01T12:00:00")
        ->type_name("TIME");
  }
  try {
    app.parse(count, arguments);
  } catch (const CLI::Success& request) {
    // Requests for help or the version arrive as exceptions of this kind, and exit prints their
    // text. Real parse errors are not caught here and go on to the caller.
    app.exit(request);
    return std::nullopt;
  }

  options.dataFolder = data;
  options.settingsFile = settings;
  if (!size.empty()) options.size = ParseSize(size);
  if (!store.empty()) options.store = ReadStoreFile(store);
  if (!now.empty()) {
    options.now = engine::DateTime::Parse(now);
    if (!options.now) throw std::runtime_error("--now takes a time such as 2026-03-01T12:00:00");
  }
  return options;
}

}  // namespace quindle
