/*
 * Works out the desktop paths and claims the data folder by locking a file in it. The lock lasts
 * while its descriptor is open, so it ends with the object, or with the process after a crash.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* underHome) {
  // An empty variable counts as unset. Without HOME the path starts at the working directory.
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / underHome) /
         "quindle";
}

}  // namespace

fs::path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path DefaultSettingsFile() {
  return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

fs::path AssetFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quindle";
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  if (!error) {
    // Without O_CLOEXEC, a program started by the game would inherit the lock and could hold it
    // after the game has ended.
    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw std::runtime_error("cannot write to the data folder " + _path.string() + ": " +
                             error.message());
  }
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(_lock);
    throw std::runtime_error("another copy of the game is using the data folder " + _path.string());
  }
}

DataFolder::~DataFolder() { close(_lock); }

}  // namespace platform
