/*
 * Answers time questions from the current world's clocks, and converts between DateTime ticks,
 * calendar dates and text. The calendar work goes through std::chrono, which counts days from
 * 1970, so kDaysBefore1970 is added or taken off at each crossing.
 */
#include "engine/clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/world.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// From 1 January of the year 1: 1969 years of 365 days and 477 leap days.
constexpr std::int64_t kDaysBefore1970 = 719'162;

chrono::sys_days DayOf(DateTime moment) {
  return chrono::sys_days(chrono::days(moment.ticks / DateTime::kTicksPerDay - kDaysBefore1970));
}

}  // namespace

double Time::Now(Clock clock) { return World::Current().Clocks().Of(clock).now; }

float Time::Delta(Clock clock) {
  return static_cast<float>(World::Current().Clocks().Of(clock).delta);
}

std::int64_t Time::FrameCount() { return World::Current().Clocks().frame; }

float Time::Scale() { return World::Current().Clocks().scale; }

void Time::SetScale(float scale) { World::Current().Clocks().scale = scale; }

DateTime DateTime::Now() {
  const auto& wall = World::Current().Clocks().virtualWall;
  return wall ? *wall : SystemNow();
}

DateTime DateTime::SystemNow() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros = chrono::duration_cast<chrono::microseconds>(now.time_since_epoch()).count();
  // A microsecond is 10 ticks. Adding the zone's offset, daylight saving included, makes the ticks
  // read as local time.
  return {kDaysBefore1970 * kTicksPerDay + micros * 10 + local.tm_gmtoff * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '0' in the form stands for any digit, and other characters must match exactly. After this
    // loop the from_chars calls below cannot fail.
    const bool fits = kForm[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == kForm[i];
    if (!fits) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t digits) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return value;
  };
  const auto date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // The form alone would let 2026-02-30 through; ok() refuses it. Year 0 lies before the first
  // tick.
  if (!date.ok() || number(0, 4) < 1 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
  return DateTime{days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

std::string DateTime::ToString() const {
  const chrono::year_month_day date(DayOf(*this));
  // Fractions of a second are cut off, so parsing the text again gives the start of that second.
  const std::int64_t second = ticks % kTicksPerDay / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     second / 3600, second / 60 % 60, second % 60);
}

int DateTime::DayOfYear() const {
  const chrono::sys_days day = DayOf(*this);
  const chrono::sys_days newYear(chrono::year_month_day(day).year() / 1 / 1);
  // New Year's Day is 1, so 1 February is 31 + 1 = 32.
  return static_cast<int>((day - newYear).count()) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  std::int64_t difference = 0;
  // The integers are subtracted first because present-day ticks, around 6.4e17, are too large for
  // a double to keep each one apart. Only when the difference overflows 64 bits is the less exact
  // way taken.
  if (__builtin_sub_overflow(ticks, earlier.ticks, &difference)) {
    return (static_cast<double>(ticks) - static_cast<double>(earlier.ticks)) / kTicksPerSecond;
  }
  return static_cast<double>(difference) / kTicksPerSecond;
}

}  // namespace engine
