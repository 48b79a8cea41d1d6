/*
 * Runs routines and timers from two lists, once a frame for what is due and once more for waits on
 * the frame's end. Stopping, cancelling and finishing only set isOver; Sweep alone removes
 * entries, so the loops can rely on their indices while callbacks run.
 */
#include "engine/scheduler.h"

namespace engine {
namespace {

// Keeps a wait of 0.05 s at three frames although neither number is exact in binary.
constexpr double kTolerance = 1e-5;

Routine RunAtEndOfFrame(Action action) {
  co_await EndOfFrame();
  action();
}

}  // namespace

Wait::Wait(Clock clock, float seconds)
    : _clock(clock), _until(Time::Now(clock) + seconds), _frame(Time::FrameCount()) {}

Wait::Wait(std::function<bool()> condition)
    : _frame(Time::FrameCount()), _condition(std::move(condition)) {}

Wait Wait::ForEndOfFrame() {
  Wait wait;
  wait._isEndOfFrame = true;
  return wait;
}

bool Wait::IsOver() const {
  if (_isEndOfFrame) return true;
  // A routine started by a timer is already in the list when RunFrame goes on to the routines.
  // Without this line its NextFrame would end in the same frame.
  if (Time::FrameCount() == _frame) return false;
  return _condition ? _condition() : Time::Now(_clock) + kTolerance >= _until;
}

Job Scheduler::Start(const Trackable& owner, Routine routine) {
  // A copy of the pointer, because the routine may start others and make the list reallocate.
  const auto task = _tasks.emplace_back(std::make_shared<Task>(owner, std::move(routine)));
  Resume(*task);
  return Job(task);
}

void Scheduler::Resume(Task& task) {
  try {
    if (!task.routine.Resume()) task.isOver = true;
  } catch (...) {
    // A coroutine that has thrown must not be resumed, so it is marked before the exception goes
    // on.
    task.isOver = true;
    throw;
  }
}

void Scheduler::StopRoutines(const Trackable& owner) {
  for (const auto& task : _tasks) {
    if (task->owner == &owner) task->isOver = true;
  }
}

Job Scheduler::Call(const Trackable& owner, Clock clock, float delay, Action action, float period,
                    std::string_view name) {
  const auto& timer = _timers.emplace_back(std::make_shared<Timer>());
  timer->owner = &owner;
  timer->clock = clock;
  timer->due = Time::Now(clock) + delay;
  timer->period = period;
  timer->name = name;
  timer->action = std::move(action);
  return Job(timer);
}

// This is a routine underneath: StopRoutines ends it, while CancelCalls and HasCall do not see it.
Job Scheduler::CallAtEndOfFrame(const Trackable& owner, Action action) {
  return Start(owner, RunAtEndOfFrame(std::move(action)));
}

void Scheduler::CancelCalls(const Trackable& owner, std::string_view name) {
  for (const auto& timer : _timers) {
    if (timer->Matches(owner, name)) timer->isOver = true;
  }
}

bool Scheduler::HasCall(const Trackable& owner, std::string_view name) const {
  return std::ranges::any_of(_timers,
                             [&](const auto& timer) { return timer->Matches(owner, name); });
}

// Both loops go by index and stop at the old end, because callbacks append to the lists.
void Scheduler::RunFrame() {
  for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
    Timer& timer = *_timers[i];
    if (timer.isOver || !timer.owner || Time::Now(timer.clock) + kTolerance < timer.due) continue;
    // Counting from the due time, not from now, keeps late frames from adding up to a drift.
    timer.due += timer.period;
    // Set before the action runs, so that a Stop from inside it is not overwritten.
    timer.isOver = timer.period <= 0;
    timer.action();
  }
  ResumeDue(false);
}

void Scheduler::RunEndOfFrame() { ResumeDue(true); }

void Scheduler::ResumeDue(bool atEndOfFrame) {
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    Task& task = *_tasks[i];
    if (task.isOver || !task.owner) continue;
    const Wait& wait = task.routine.Waiting();
    // The condition in IsOver may itself stop this routine, hence the second look at isOver.
    if (wait.IsEndOfFrame() == atEndOfFrame && wait.IsOver() && !task.isOver) Resume(task);
  }
}

void Scheduler::Sweep() {
  const auto hasEnded = [](const auto& job) { return job->isOver || !job->owner; };
  std::erase_if(_tasks, hasEnded);
  std::erase_if(_timers, hasEnded);
}

}  // namespace engine
