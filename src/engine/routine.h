// Routines: coroutines that a component starts with StartRoutine and the frame loop resumes.
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Until([this] { return _isUnlocked; });
//   }
//
// Take parameters by value and keep only handles across a wait. In a condition, capture only
// `this`, handles and numbers: g++ 12 destroys other captures twice inside a co_await expression.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/clock.h"

namespace engine {

// What a routine is waiting for. Every wait but EndOfFrame lasts at least until the next frame,
// unless its condition already holds.
class Wait {
 public:
  Wait() = default;
  Wait(Clock clock, float seconds);
  explicit Wait(std::function<bool()> condition);
  static Wait ForEndOfFrame();

  bool IsEndOfFrame() const { return _isEndOfFrame; }
  bool IsOver() const;

  bool await_ready() const { return _condition && _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = *this;
  }
  void await_resume() const {}

 private:
  Clock _clock = Clock::Real;
  double _until = 0;
  std::int64_t _frame = 0;
  bool _isEndOfFrame = false;
  std::function<bool()> _condition;
};

inline Wait Seconds(float seconds) { return {Clock::Game, seconds}; }
inline Wait RealSeconds(float seconds) { return {Clock::Real, seconds}; }
inline Wait NextFrame() { return {Clock::Real, 0}; }
// After layout and drawing.
inline Wait EndOfFrame() { return Wait::ForEndOfFrame(); }
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
inline Wait While(std::function<bool()> condition) {
  return Wait([condition = std::move(condition)] { return !condition(); });
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  const Wait& Waiting() const { return _frame.promise().wait; }
  // Runs to the next wait and answers whether there is more to run.
  bool Resume() {
    _frame.resume();
    return !_frame.done();
  }

 private:
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Names a started routine or a timed call. Safe to keep after it has ended.
class Job {
 public:
  struct State {
    bool isOver = false;
  };

  Job() = default;
  explicit Job(std::weak_ptr<State> state) : _state(std::move(state)) {}

  bool IsRunning() const {
    const auto state = _state.lock();
    return state && !state->isOver;
  }
  void Stop() const {
    if (const auto state = _state.lock()) state->isOver = true;
  }

 private:
  std::weak_ptr<State> _state;
};

}  // namespace engine
