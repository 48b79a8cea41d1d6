#include "core/local_count_down.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/store.h"

namespace quindle {
namespace {

// Seconds: what the arithmetic of the real clock may leave over.
constexpr double kSlack = 1e-6;

int Clamped(double seconds) { return static_cast<int>(std::clamp(seconds, -2e9, 2e9)); }

}  // namespace

bool LocalCountDown::Done() const { return DeviceStore().GetInt(Key('d'), 1) == 1; }

void LocalCountDown::SetDone(bool isDone) {
  DeviceStore().SetInt(Key('d'), isDone ? 1 : 0);
  OnStateChanged();
}

int LocalCountDown::SecondsLeft() const {
  // A tick that comes a hair early on the clock still shows the second that it ends.
  return Clamped(std::ceil(TimeCount - kSlack));
}

void LocalCountDown::StartCountDown(bool fromStart) {
  SetDone(false);
  if (fromStart) {
    TimeCount = MaxTime;
    _count.Stop();
  }
  if (!_count.IsRunning()) RunFor(TimeCount - 1);
  // A game that is killed never pauses, and must not come back to an older countdown's keys.
  if (fromStart) PutAway();
}

void LocalCountDown::RunFor(double seconds) {
  _endsAt = Time::Now(Clock::Real) + seconds;
  _count = StartRoutine(Count());
}

Routine LocalCountDown::Count() {
  for (;;) {
    TimeCount = _endsAt - Time::Now(Clock::Real);
    OnTick(SecondsLeft());
    if (TimeCount <= kSlack) break;
    // Until the number shown goes down.
    co_await RealSeconds(static_cast<float>(TimeCount - std::max(SecondsLeft() - 1, 0)));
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
    if (_count.IsRunning()) TimeCount = _endsAt - Time::Now(Clock::Real);
    _count.Stop();
    PutAway();
  } else if (IsAutoLoad) {
    LoadData();
  }
}

// The moment stored is the one at which exactly the stored whole seconds were left, so that
// neither the part of a second left nor the part of the clock's second is lost.
void LocalCountDown::PutAway() {
  const int seconds = SecondsLeft();
  const DateTime at = DateTime::Now().AddSeconds(std::min(TimeCount - seconds, 0.0));
  DeviceStore().SetString(Key('l'), at.ToString());
  DeviceStore().SetInt(Key('p'), static_cast<int>(at.ticks % DateTime::kTicksPerSecond));
  DeviceStore().SetInt(Key('c'), seconds);
}

void LocalCountDown::LoadData() {
  if (Done() && !IsContinue) return;
  Restore();
  if (!repeats && Done()) return;
  SetDone(false);
  // What is left was measured on the clock, so the second under way is not counted again.
  _count.Stop();
  RunFor(TimeCount);
}

void LocalCountDown::Restore() {
  const DateTime now = DateTime::Now();
  const std::optional<DateTime> second = DateTime::Parse(DeviceStore().GetString(Key('l')));
  const int part =
      std::clamp<int>(DeviceStore().GetInt(Key('p')), 0, DateTime::kTicksPerSecond - 1);
  const DateTime saved = second ? DateTime{second->ticks + part} : now;
  const double away = std::max(now.SecondsSince(saved), 0.0);
  // A countdown puts away no more than a full period less the second that its start counts, and
  // one put away with nothing left has run out.
  const int longest = std::max(MaxTime - 1, 0);
  const int left =
      DeviceStore().HasKey(Key('c')) ? std::min(DeviceStore().GetInt(Key('c')), longest) : longest;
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
  NumberTimeCount = MaxTime > 0 ? Clamped(std::floor((away - left) / MaxTime) + 1) : 1;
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
