// The base of every behaviour attached to a scene object.
#pragma once

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/signal.h"

namespace engine {

class Collider;
class Object;
class Renderer;
struct Collision;
struct DrawState;

// Override the calls you need and keep the overrides public. A component is shown while it is
// enabled and its object is active in the hierarchy; only shown components get frame calls.
class Component : public Trackable {
 public:
  // Once, the first time the object is active. When a tree is activated, all of it is created
  // before any of it is shown.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  // Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  // Also before destruction.
  virtual void OnHide() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // Contacts reach the components on the object of the moving body.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*trigger*/) {}
  virtual void OnParticlesStopped() {}
  // Changes how the object and its descendants are drawn, without touching their transforms.
  virtual void Decorate(DrawState& /*state*/) const {}
  // Spares the drawing pass a dynamic cast of every component.
  virtual const Renderer* AsRenderer() const { return nullptr; }

  Object& object() const { return *_object; }
  // Shorthands for the object's own SetActive, ActiveSelf and ActiveInHierarchy.
  void SetActive(bool isActive) const;
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  bool IsShown() const { return _isShown; }
  // The class name, without its namespace.
  std::string TypeName() const;
  // Takes this component off its object. Its memory lasts until the end of the frame.
  void RemoveFromObject();

  // Runs at once up to its first wait; ends when the object is hidden. A hidden one starts nothing.
  Job StartRoutine(Routine routine);
  void StopAllRoutines();

  // Timed calls keep running while the object is hidden and end with it.
  Job Invoke(float delay, Action action, Clock clock = Clock::Game);
  Job Invoke(std::string_view name, float delay, Action action, Clock clock = Clock::Game);
  Job InvokeRepeating(std::string_view name, float delay, float period, Action action,
                      Clock clock = Clock::Game);
  // Without a name, cancels every timed call of this component.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name) const;

 private:
  friend class Object;
  friend class World;

  void CreateIfDue();
  // Delivers the shown or hidden call that the current state asks for, if any.
  void SyncShown();
  void NotifyDestroyed();

  Object* _object = nullptr;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isShown = false;
  bool _hadFirstFrame = false;
  bool _isDestroyed = false;
  bool _hasRoutines = false;
  bool _wantsUpdate = false;
  bool _wantsLateUpdate = false;
  bool _isListedForUpdate = false;
  bool _isListedForLateUpdate = false;
};

}  // namespace engine
