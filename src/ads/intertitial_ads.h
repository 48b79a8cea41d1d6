// The full-screen ad between levels. Its callers decide the pacing.
#pragma once

#include "core/game.h"

namespace platform {
struct AdValue;
}

namespace quindle {

// Its state outlives the scene.
class IntertitialAds {
 public:
  static void Preload();
  // Each of the three replaces the held ad by a fresh load.
  static void RequestInterstitial();
  static void LoadAd() { RequestInterstitial(); }
  static void RequestInterstitialAgain();

  // `action` runs half a second after the ad closes, or after this call when there is none to show;
  // at once when ads are removed. A later request replaces an action that has not run.
  static void ShowInterstitial(const std::string& placement, Action action);
  // Schedules the pending action, if any.
  static void CallAction();

  static void HandleAdPaidEvent(const AdValue& value);
  static void HandleOnAdClosed();
};

}  // namespace quindle
