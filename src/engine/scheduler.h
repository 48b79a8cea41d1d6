// Runs routines and timed calls. Components reach it through StartRoutine and Invoke; other owners
// (a service, or World::Current() for the whole run) use it directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "engine/signal.h"

namespace engine {

class Scheduler {
 public:
  // Runs `routine` up to its first wait. It ends with `owner`.
  Job Start(const Trackable& owner, Routine routine);
  void StopRoutines(const Trackable& owner);

  // Runs `action` after `delay` seconds, then every `period` seconds when that is positive.
  Job Call(const Trackable& owner, Clock clock, float delay, Action action, float period = 0,
           std::string_view name = {});
  Job CallAtEndOfFrame(const Trackable& owner, Action action);
  // An empty name stands for every timed call of the owner.
  void CancelCalls(const Trackable& owner, std::string_view name = {});
  bool HasCall(const Trackable& owner, std::string_view name) const;

  void RunFrame();
  void RunEndOfFrame();
  // Frees what has ended. Never called while a routine or a timed call runs.
  void Sweep();

 private:
  struct Task : Job::State {
    Task(const Trackable& taskOwner, Routine body) : owner(&taskOwner), routine(std::move(body)) {}
    Handle<const Trackable> owner;
    Routine routine;
  };
  struct Timer : Job::State {
    Handle<const Trackable> owner;
    Clock clock = Clock::Game;
    double due = 0;
    float period = 0;
    std::string name;
    Action action;

    bool Matches(const Trackable& who, std::string_view what) const {
      return !isOver && owner == &who && (what.empty() || name == what);
    }
  };

  static void Resume(Task& task);
  void ResumeDue(bool atEndOfFrame);

  std::vector<std::shared_ptr<Task>> _tasks;
  std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace engine
