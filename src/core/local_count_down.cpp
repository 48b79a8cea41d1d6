#include "core/local_count_down.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/store.h"

namespace quindle {
namespace {

int Truncated(double value) { return static_cast<int>(std::clamp(value, -2e9, 2e9)); }

}  // namespace

bool LocalCountDown::Done() const { return DeviceStore().GetInt(Key('d'), 1) == 1; }

void LocalCountDown::SetDone(bool isDone) {
  DeviceStore().SetInt(Key('d'), isDone ? 1 : 0);
  OnStateChanged();
}

int LocalCountDown::SecondsLeft() const { return Truncated(TimeCount); }

void LocalCountDown::StartCountDown(bool fromStart) {
  SetDone(false);
  if (fromStart) {
    TimeCount = MaxTime;
    // A game that is killed never pauses, and must not come back to an older countdown's keys.
    PutAway();
  }
  if (!_count.IsRunning()) _count = StartRoutine(Count());
}

Routine LocalCountDown::Count() {
  for (;;) {
    TimeCount -= 1;
    OnTick(SecondsLeft());
    if (TimeCount <= 0) break;
    co_await RealSeconds(1);
  }
  // Let go first, so that a listener can start the next countdown.
  _count = {};
  SetDone(true);
  OnComplete();
}

void LocalCountDown::StopImmediately() {
  SetDone(true);
  _count.Stop();
  OnStateChanged();
}

void LocalCountDown::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    _count.Stop();
    PutAway();
  } else if (IsAutoLoad) {
    LoadData();
  }
}

void LocalCountDown::PutAway() const {
  DeviceStore().SetString(Key('l'), DateTime::Now().ToString());
  DeviceStore().SetInt(Key('c'), SecondsLeft());
}

void LocalCountDown::LoadData() {
  if (Done() && !IsContinue) return;
  Restore();
  if (repeats || !Done()) StartCountDown(false);
}

void LocalCountDown::Restore() {
  const DateTime now = DateTime::Now();
  const DateTime saved = DateTime::Parse(DeviceStore().GetString(Key('l'))).value_or(now);
  const double away = std::max(now.SecondsSince(saved), 0.0);
  const int stored = DeviceStore().GetInt(Key('c'));
  // Never more than a full period, which is all that a countdown can have put away.
  const int left = stored == 0 ? MaxTime : std::min(stored, MaxTime);
  if (_isDebug) {
    Log::Info("Time save: {}", saved.ToString());
    Log::Info("Time: {} | total: {}", left, away);
  }

  NumberTimeCount = 0;
  TimeCount = left - away;
  if (away <= left) return;
  if (IsContinue) return SetDone(false);

  SetDone(true);
  _count.Stop();
  OnComplete();
  NumberTimeCount = MaxTime > 0 ? Truncated(std::floor((away - left) / MaxTime) + 1) : 1;
  TimeCount = left + static_cast<double>(MaxTime) * NumberTimeCount - away;
}

void LocalCountDown::RemoveAllAction() {
  OnStateChanged.Clear();
  OnComplete.Clear();
  OnTick.Clear();
}

std::string LocalCountDown::GetTime() const {
  const int seconds = std::max(SecondsLeft(), 0);
  if (seconds < 3600) return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string LocalCountDown::GetTimeFull() const {
  const int seconds = std::max(SecondsLeft(), 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace quindle
