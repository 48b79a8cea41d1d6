/*
 * Describes the desktop to the game: an id that lasts in the data folder, a language and region
 * read from the locale variables at each call, and links passed to xdg-open. `OpenLink` notes an
 * accepted address before it checks whether links are opened, so the list fills either way.
 */
#include "platform/desktop/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/log.h"

namespace platform {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;

// Such as "en_GB.UTF-8"; empty for the plain C locale.
std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a value decides, even for the C locale: LC_ALL=C hides LANG=de_DE.
    if (value && *value) return *value >= 'a' && *value <= 'z' ? value : "";
  }
  return "";
}

}  // namespace

std::string RandomToken(std::size_t digits) {
  std::random_device entropy;
  std::string token;
  while (token.size() < digits) token += kHexDigits[entropy() % kHexDigits.size()];
  return token;
}

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, bool opensLinks)
    : _opensLinks(opensLinks) {
  const auto file = dataFolder / "device_id";
  std::ifstream(file) >> _id;
  // A missing, shortened or altered file fails this test and gets a new id.
  if (_id.size() == kIdLength && _id.find_first_not_of(kHexDigits) == std::string::npos) return;
  _id = RandomToken(kIdLength);
  std::ofstream(file) << _id << '\n';
}

std::string DesktopDevice::Version() { return QUINDLE_VERSION; }

std::string DesktopDevice::Language() const {
  const std::string locale = LocaleName();
  return locale.empty() ? "en" : locale.substr(0, locale.find_first_of("_.@"));
}

std::string DesktopDevice::Region() const {
  const std::string locale = LocaleName();
  const auto mark = locale.find('_');
  // "en_GB.UTF-8" gives "GB"; "en_G" is too short and gives nothing.
  return mark != std::string::npos && mark + 3 <= locale.size() ? locale.substr(mark + 1, 2) : "";
}

void DesktopDevice::OpenLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    return;
  }
  _openedLinks.push_back(url);
  if (!_opensLinks) return;

  // The address is one argument of its own; no shell ever reads it.
  std::string program = "xdg-open", argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return engine::Log::Problem("cannot open {}: xdg-open is not installed", url);
  }
  // Someone must collect the ended child, or it stays as a zombie; a thread does it so that the
  // frame need not wait.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
