/*
 * Loads a JSON object into a table and reads single values from it. The fallback of each getter
 * stands in for a missing key only.
 */
#include "platform/settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

Settings Settings::Load(const std::filesystem::path& file, bool mustExist) {
  std::error_code ignored;
  // An optional file that is missing acts as an empty object, so each getter gives its fallback. A
  // required one goes on to the open below, which fails and throws.
  if (!mustExist && !std::filesystem::exists(file, ignored)) {
    return Settings(engine::Table::Parse("{}", "settings"));
  }
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read the settings file " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  try {
    const engine::Table values = engine::Table::Parse(text.str(), file.string());
    // Called only for its check: text that parses but is not an object must fail here.
    values.Members();
    return Settings(values);
  } catch (const engine::AssetError&) {
    // The parser's own message quotes the text, which may hold a secret.
    throw std::runtime_error("the settings file " + file.string() + " is not one JSON object");
  }
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
  const auto value = _values.Find(key);
  return value ? value->String() : std::string(fallback);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
  const auto value = _values.Find(key);
  return value ? value->Bool() : fallback;
}

int Settings::Int(std::string_view key, int fallback) const {
  const auto value = _values.Find(key);
  return value ? value->Int() : fallback;
}

}  // namespace platform
