/*
 * Keeps a daily allowance in the device store and trusts the stored count only while the stored
 * day of the year is today's. Read also remembers the day, which IsOfAnotherDay compares with the
 * clock.
 */
#include "core/daily_count.h"

#include <algorithm>

#include "engine/clock.h"
#include "platform/store.h"

namespace quindle {

using engine::DateTime;
using platform::DeviceStore;

int DailyCount::Read() {
  const platform::Store& store = DeviceStore();
  _readOn = DateTime::Now().DayOfYear();
  const bool isSameDay = store.GetInt(_dayKey) == _readOn;
  // With 5 a day, a stored 7 reads 5 and a stored -1 reads 0.
  return isSameDay ? std::clamp(store.GetInt(_leftKey), 0, _perDay) : _perDay;
}

bool DailyCount::IsOfAnotherDay() const { return DateTime::Now().DayOfYear() != _readOn; }

void DailyCount::Write(int left) const {
  DeviceStore().SetInt(_leftKey, left);
  DeviceStore().SetInt(_dayKey, DateTime::Now().DayOfYear());
}

}  // namespace quindle
