// What may be done so many times a day, such as watching a video for rubies. The store keeps what
// was left after the last time and the day of the year of that time; a new day gives the full
// count.
#pragma once

namespace quindle {

class DailyCount {
 public:
  constexpr DailyCount(const char* leftKey, const char* dayKey, int perDay)
      : _leftKey(leftKey), _dayKey(dayKey), _perDay(perDay) {}

  // What is left today.
  int Read();
  // A new day has come since the last read, as it does to a screen left up across midnight.
  bool IsOfAnotherDay() const;
  // Keeps what is left, as of today.
  void Write(int left) const;

 private:
  const char* _leftKey;
  const char* _dayKey;
  int _perDay;
  // The day of the year of the last read.
  int _readOn = 0;
};

}  // namespace quindle
