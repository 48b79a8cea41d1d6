// Hands analytics events to the services. Their failures are logged and never reach the game.
#pragma once

#include "ads/analytic_events.h"
#include "core/game.h"

namespace quindle {

class EventController : public Component {
 public:
  static inline Handle<EventController> Instance;

  void PushEvent(const TrackingEvents::AnalyticEvent& evt);

  static bool IsAdRevenueEvent(const std::string& eventName, const TrackingEvents::Params& param);
  // "US" when the device names no region.
  static std::string GetCountryCodeFromSystem();

  void OnCreate() override { Instance = this; }
};

// Starts the attribution service.
class AppsFlyerInitObject : public Component {
 public:
  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = false;

  void OnFirstFrame() override;
};

}  // namespace quindle
