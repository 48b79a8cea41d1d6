// The game's one connectivity flag.
#pragma once

#include <memory>
#include <optional>

#include "core/game.h"
#include "platform/network.h"

namespace quindle {

// Checks every five seconds of game time. The first result is taken silently; each later change is
// posted as OnInternetChange.
class InternetChecker : public Component {
 public:
  static inline Handle<InternetChecker> Instance;

  // The probe host's name; its address from the first frame on.
  std::string pingAddress;
  // Runs when the connection comes back.
  Action actionWhenHasWifi;

  // On Wi-Fi or a local network, and the probe host answers. Mobile data counts as offline.
  bool IsHasWifi() const { return _status.value_or(false); }
  void CheckInternetConnection();

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void Report(bool isAvailable);

  std::unique_ptr<Ping> ping;
  double pingStartTime = 0;
  // Empty until the first result.
  std::optional<bool> _status;
};

}  // namespace quindle
