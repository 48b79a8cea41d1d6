// Game time, real time and the local wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

namespace Time {

inline constexpr double kFixedStep = 1.0 / 60;

// Seconds since the application started.
double Now(Clock clock = Clock::Game);
// Seconds that the current frame lasts.
float Delta(Clock clock = Clock::Game);
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time

// A moment of the local clock, in 100 ns ticks since 1 January of the year 1.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  std::int64_t ticks = 0;

  // The engine's wall clock: the machine's, or the virtual one when the world was given one.
  static DateTime Now();
  static DateTime SystemNow();
  // Reads the form "2026-03-01T12:00:00".
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToString() const;
  // 1 to 366.
  int DayOfYear() const;
  // The midnight that starts this day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  DateTime AddDays(int days) const { return {ticks + days * kTicksPerDay}; }
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
