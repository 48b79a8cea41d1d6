/*
 * Sends each line to the redirection if one is set, otherwise to a standard error logger built on
 * first use.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace engine::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::function<void(Level, std::string_view)> redirection;

spdlog::logger& StandardError() {
  static spdlog::logger logger = [] {
    spdlog::logger made("quindle", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("[%l] %v");
    return made;
  }();
  return logger;
}

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

bool IsEnabled() { return isEnabled; }

void Redirect(std::function<void(Level, std::string_view)> sink) { redirection = std::move(sink); }

// Does not look at `isEnabled`; the callers in the header do, which is how `Problem` gets through
// with logging off.
void Write(Level level, std::string_view line) {
  if (redirection) return redirection(level, line);
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  StandardError().log(kLevels[static_cast<int>(level)], line);
}

}  // namespace engine::Log
