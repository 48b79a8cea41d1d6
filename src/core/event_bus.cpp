/*
 * Keeps one signal per event id in a single bus object and calls its listeners when the id is
 * posted. The free functions find the bus for the caller; registering and posting make it if
 * needed, while removing does not.
 */
#include "core/event_bus.h"

namespace quindle {

EventDispatcher& EventDispatcher::Instance() {
  if (!s_instance)
    s_instance = Object::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
  return *s_instance;
}

void EventDispatcher::OnCreate() {
  // A second bus destroys its own object, and the first stays in charge with its listeners.
  if (s_instance && s_instance != this) return object().Destroy();
  s_instance = this;
}

void EventDispatcher::OnDestroy() { ClearAllListener(); }

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
  _listeners[eventID].Add(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
  if (const auto entry = _listeners.find(eventID); entry != _listeners.end())
    entry->second.Remove(callback);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  const auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) return;
  // RemoveListener leaves an emptied signal in the map; the next post of that id drops it.
  if (entry->second.IsEmpty()) {
    _listeners.erase(entry);
  } else {
    entry->second(param);
  }
}

void EventDispatcherExtension::RegisterListener(EventID eventID, EventCallback callback) {
  EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::RemoveListener(EventID eventID, const EventCallback& callback) {
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance().RemoveListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(EventID eventID, const std::any& param) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

void RaiseEventInListHelper::In_Raise(int index) const {
  // An index outside the list posts nothing; ssize is signed, so the comparison with int is sound.
  if (index >= 0 && index < std::ssize(eventList))
    EventDispatcherExtension::PostEvent(eventList[index]);
}

}  // namespace quindle
