// A countdown in whole seconds that keeps running while the game is closed.
#pragma once

#include "core/game.h"

namespace quindle {

// Its store keys are the object's name followed by "l" (when it was put away, to the second), "p"
// (the 100 ns ticks of that moment's part-second), "c" (the whole seconds that it had left then)
// and "d" (1 when done). Hiding the object stops it and drops its listeners.
class LocalCountDown : public Component {
 public:
  // Restore when the application resumes.
  bool IsAutoLoad = true;
  // When it ran out while away: complete on the next tick, instead of going into another period.
  bool IsContinue = false;
  // When off, one that ran out while away stays done.
  bool repeats = true;
  int MaxTime = 0;
  bool _isDebug = false;

  Signal<> OnStateChanged;
  Signal<> OnComplete;
  Signal<int> OnTick;
  // Whole periods that ran out while away.
  int NumberTimeCount = 0;
  // Seconds left, as of the last tick.
  double TimeCount = 0;

  bool Done() const;
  void SetDone(bool isDone);
  // The first tick comes at once, and counts the second under way.
  void StartCountDown(bool fromStart);
  void StopImmediately();
  void LoadData();
  void RemoveAllAction();
  // "0:59" or "25:00:00".
  std::string GetTime() const;
  // "00:00:59".
  std::string GetTimeFull() const;

  void OnHide() override { RemoveAllAction(); }
  void OnApplicationPause(bool isPaused) override;

 private:
  std::string Key(char suffix) const { return object().Name() + suffix; }
  // The number shown: the seconds left, counting the one under way.
  int SecondsLeft() const;
  // Ticks until `seconds` from now have run out on the real clock.
  void RunFor(double seconds);
  Routine Count();
  void PutAway();
  void Restore();

  Job _count;
  // On the real clock, while the tick routine runs.
  double _endsAt = 0;
};

}  // namespace quindle
