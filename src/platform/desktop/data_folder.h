// Where the game keeps things on a desktop.
#pragma once

#include <filesystem>

namespace platform {

std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultSettingsFile();
// Beside the executable's own folder.
std::filesystem::path AssetFolder();

// Makes the folder and holds it for this process. Throws when it cannot be written, or when another
// copy of the game holds it.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace platform
