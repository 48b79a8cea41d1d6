// News between parts of the game that hold no reference to each other.
#pragma once

#include <any>
#include <map>

#include "core/game.h"

namespace quindle {

// The numbers are stored with the daily missions. An id without a note carries no parameter.
enum class EventID {
  None,
  OnAvatarChange,  // int: the avatar
  OnFrameChange,   // int: the frame
  OnNameChange,    // std::string: the name
  OnUnlockFrame,
  OnPushScore,       // UserScore: the accepted score
  OnInternetChange,  // bool: whether the connection is back
  OnNewLevelUnlock,  // int: the index of the newest playable level
  OnPlayClassicMode,
  OnGetFullStarsInNewLevel,
  OnUseItemInGame,
  OnCollectNewStars,         // int: the stars won
  OnTotalBreakBrickInLevel,  // int: the bricks of the won level
  OnOnTime10Minutes,
  OnPlay100Ball,
  OnPlayGravity,
  OnPlayXmas,
  OnFinishXmas,
  OnGetRewardedVideo,
};

// Written in place as {this, &Class::Method}.
using EventCallback = Callback<const std::any&>;

// Delivery is synchronous and in registration order. The bus ends with the scene.
class EventDispatcher : public Component {
 public:
  // Makes the bus when there is none.
  static EventDispatcher& Instance();
  // Ask before removing a listener, so that tearing a scene down makes no new bus.
  static bool HasInstance() { return static_cast<bool>(s_instance); }

  void RegisterListener(EventID eventID, EventCallback callback);
  void RemoveListener(EventID eventID, const EventCallback& callback);
  void PostEvent(EventID eventID, const std::any& param = {});
  void ClearAllListener() { _listeners.clear(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline Handle<EventDispatcher> s_instance;

  std::map<EventID, Signal<const std::any&>> _listeners;
};

namespace EventDispatcherExtension {

void RegisterListener(EventID eventID, EventCallback callback);
// Does nothing when there is no bus.
void RemoveListener(EventID eventID, const EventCallback& callback);
void PostEvent(EventID eventID, const std::any& param = {});

}  // namespace EventDispatcherExtension

// These two let a button post an id without code.
class RaiseEventHelper : public Component {
 public:
  EventID eventID = EventID::None;

  void In_Raise() const { EventDispatcherExtension::PostEvent(eventID); }
};

class RaiseEventInListHelper : public Component {
 public:
  std::vector<EventID> eventList;

  void In_Raise(int index) const;
};

}  // namespace quindle
