// Generation-checked references. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace detail {
// The current generation of every slot. Generation 0 is never used, so it marks an empty handle.
extern std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowMissingReference(const char* signature);
}  // namespace detail

// Anything that a Handle can point to, and so anything that can own a tween, timer or callback.
class Trackable {
 public:
  Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable();

  bool IsAlive() const { return detail::generations[_slot] == _generation; }

 protected:
  // Empties every handle to this, ahead of the destructor.
  void Retire();

 private:
  template <class T>
  friend class Handle;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// A non-owning reference that reads as null once its target is destroyed. Using an empty one
// throws, naming the type. `T` may be forward-declared where the handle is only stored.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target) {
    if (!target) return;
    const Trackable* tracked = target;
    _slot = tracked->_slot;
    _generation = tracked->_generation;
  }
  template <std::derived_from<T> U>
  Handle(U& target) : Handle(static_cast<T*>(&target)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const {
    return _target && detail::generations[_slot] == _generation ? _target : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowMissingReference(__PRETTY_FUNCTION__);
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// How many trackable things exist now; flat over time when nothing leaks.
std::size_t LiveTrackableCount();

}  // namespace engine
