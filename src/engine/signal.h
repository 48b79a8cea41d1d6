// Owned callbacks and lists of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

using Action = std::function<void()>;

// A method or a lambda together with its owner; it does nothing once the owner is gone. The
// function may take the arguments or none. Callbacks made from one owner and one method are equal.
template <class... Args>
class Callback {
 public:
  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : _owner(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function <= sizeof _method);
      std::memcpy(_method.data(), &function, sizeof function);
      _function = Adapt(std::bind_front(function, owner));
    } else {
      _function = Adapt(std::move(function));
    }
  }

  void operator()(Args... args) const {
    if (_owner) _function(args...);
  }
  const Trackable* Owner() const { return _owner.Get(); }
  bool operator==(const Callback& other) const {
    return _method != Method{} && _method == other._method && _owner == other._owner;
  }

 private:
  using Method = std::array<std::uintptr_t, 2>;

  template <class Function>
  static std::function<void(Args...)> Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function](Args...) mutable { function(); };
    }
  }

  Handle<const Trackable> _owner;
  Method _method{};
  std::function<void(Args...)> _function;
};

// An ordered list of callbacks. Changes made during a delivery count from the next one.
//   button.onClick.Add(&panel, &Panel::Close);
//   button.onClick.Add(&panel, [&panel] { panel.Claim(2); });
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    Edit([&](Chain& chain) { chain.push_back(std::move(listener)); });
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }
  template <class Owner, class Method>
  void AddOnce(Owner* owner, Method method) {
    const Listener listener(owner, method);
    if (!_chain || std::ranges::find(*_chain, listener) == _chain->end()) Add(listener);
  }

  // Removes the last equal callback, if any.
  void Remove(const Listener& listener) {
    Edit([&](Chain& chain) {
      const auto found = std::find(chain.rbegin(), chain.rend(), listener);
      if (found != chain.rend()) chain.erase(std::next(found).base());
    });
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Listener(owner, method));
  }
  void RemoveFirst(const Listener& listener) {
    Edit([&](Chain& chain) {
      const auto found = std::ranges::find(chain, listener);
      if (found != chain.end()) chain.erase(found);
    });
  }
  void Clear() { _chain.reset(); }
  bool IsEmpty() const { return !_chain || _chain->empty(); }

  void operator()(Args... args) const {
    if (const auto chain = _chain) {
      for (const Listener& listener : *chain) listener(args...);
    }
  }

 private:
  using Chain = std::vector<Listener>;

  // A chain that is being delivered, or that a copy of this signal shares, is never changed.
  template <class Change>
  void Edit(Change change) {
    if (_chain.use_count() != 1) _chain = std::make_shared<Chain>(_chain ? *_chain : Chain{});
    std::erase_if(*_chain, [](const Listener& listener) { return !listener.Owner(); });
    change(*_chain);
  }

  std::shared_ptr<Chain> _chain;
};

}  // namespace engine
