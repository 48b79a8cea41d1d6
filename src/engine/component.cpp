/*
 * Drives a component through OnCreate, OnShow, OnHide and OnDestroy, and passes its routines and
 * delayed calls to the Scheduler. CreateIfDue and SyncShown compare the flags with the object's
 * state and call a hook only on a change, so repeated calls do no harm.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace engine {

void Component::SetActive(bool isActive) const { _object->SetActive(isActive); }

bool Component::ActiveSelf() const { return _object->ActiveSelf(); }

bool Component::ActiveInHierarchy() const { return _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // Creation comes first, because SyncShown shows nothing that is not created. It does not depend
  // on being enabled: a disabled component on an active object is still created.
  CreateIfDue();
  SyncShown();
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string name = plain ? plain.get() : mangled;
  // Searching back from the first '<' leaves the scopes of template arguments alone:
  // "a::Box<b::Item>" becomes "Box<b::Item>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::RemoveFromObject() {
  if (_isDestroyed) return;
  // Disabling first makes a shown component get its OnHide before OnDestroy.
  SetEnabled(false);
  NotifyDestroyed();
  Retire();
  _object->Release(*this);
}

Job Component::StartRoutine(Routine routine) {
  if (!ActiveInHierarchy() || _isDestroyed) {
    Log::Warning("A routine of {} was not started: {} is hidden", TypeName(), _object->Name());
    return {};
  }
  _hasRoutines = true;
  return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Service<Scheduler>().StopRoutines(*this);
}

Job Component::Invoke(float delay, Action action, Clock clock) {
  return Invoke({}, delay, std::move(action), clock);
}

Job Component::Invoke(std::string_view name, float delay, Action action, Clock clock) {
  return InvokeRepeating(name, delay, 0, std::move(action), clock);
}

Job Component::InvokeRepeating(std::string_view name, float delay, float period, Action action,
                               Clock clock) {
  return Service<Scheduler>().Call(*this, clock, delay, std::move(action), period, name);
}

void Component::CancelInvoke(std::string_view name) {
  Service<Scheduler>().CancelCalls(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return Service<Scheduler>().HasCall(*this, name);
}

void Component::CreateIfDue() {
  if (_isCreated || _isDestroyed || !ActiveInHierarchy()) return;
  // Set before the hook, so that an OnCreate which enables or activates something cannot start a
  // second creation. SyncShown updates _isShown early for the same reason.
  _isCreated = true;
  OnCreate();
}

void Component::SyncShown() {
  const bool shouldShow = _isCreated && _isEnabled && !_isDestroyed && ActiveInHierarchy();
  if (shouldShow == _isShown) return;
  _isShown = shouldShow;
  if (shouldShow) {
    World::Current().ListForFrameCalls(*this);
    OnShow();
  } else {
    OnHide();
  }
}

void Component::NotifyDestroyed() {
  SyncShown();
  // A second call ends here, so OnDestroy runs at most once, and only for a component that was
  // created.
  if (std::exchange(_isDestroyed, true)) return;
  StopAllRoutines();
  if (_isCreated) OnDestroy();
}

}  // namespace engine
