// Asks for the player's consent to ads where that is required. Ads load without waiting for it.
#pragma once

#include <memory>

#include "core/game.h"

namespace platform {
class ConsentForm;
}

namespace quindle {

// Any error of the consent service is logged and ends the flow for this run.
class UmpManager : public Component {
 public:
  // Reopens the form, if one has loaded.
  void ShowForm();

  void OnFirstFrame() override;

 private:
  void OnConsentInfoUpdated(const std::string& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::string& error);
  void OnShowForm(const std::string& error);

  std::shared_ptr<ConsentForm> _consentForm;
};

// Marks the object that stands for the tracking permission, which no supported system asks for.
class AttPermissionRequest : public Component {};

}  // namespace quindle
