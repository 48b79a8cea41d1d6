// The engine's log: plain lines on standard error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

void SetEnabled(bool enabled);
bool IsEnabled();
// Takes the lines instead of standard error; an empty function gives them back.
void Redirect(std::function<void(Level, std::string_view)> sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Something the player should know about, such as a damaged save. Written even with logging off.
template <class... Args>
void Problem(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
