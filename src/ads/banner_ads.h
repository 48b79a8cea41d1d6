// The banner at the top of the screen while a level is played.
#pragma once

#include "core/game.h"

namespace platform {
struct AdValue;
}

namespace quindle {

// Its state outlives the scene. While ads are removed, a request or a show destroys the banner.
class BannerAds {
 public:
  // Loads it hidden.
  static void Preload();
  // Replaces the banner by a new one, which is visible once it has loaded.
  static void RequestBanner();
  static void ShowBanner();
  static void DisableBanner();

  static void AddEvent();
  static void HandleAdPaidEvent(const AdValue& value);
};

}  // namespace quindle
