// The optional settings file: one flat JSON object. Reach it as engine::Service<Settings>().
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets.h"

namespace platform {

// A value of the wrong kind throws, naming the file and the key, so read settings at start-up.
class Settings {
 public:
  // Throws when the file is malformed, or is missing although `mustExist`.
  static Settings Load(const std::filesystem::path& file, bool mustExist);
  explicit Settings(engine::Table values) : _values(std::move(values)) {}

  std::string String(std::string_view key, std::string_view fallback = {}) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  int Int(std::string_view key, int fallback = 0) const;
  const engine::Table& Values() const { return _values; }

 private:
  engine::Table _values;
};

}  // namespace platform
