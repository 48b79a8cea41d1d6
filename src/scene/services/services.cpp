/*
 * Creates the managers for the connection check, events, attribution and consent, and fills in the
 * values they take from the settings.
 */
#include "ads/event_controller.h"
#include "ads/ump_manager.h"
#include "core/internet_checker.h"
#include "engine/ui/controls.h"
#include "platform/settings.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildServices(Stage& stage) {
  const auto& settings = Service<Settings>();
  auto& checker = stage.Manager<InternetChecker>("InternetChecker");
  // The checker and the event controller get the early load order; the attribution object and the
  // consent manager keep the default.
  checker.object().SetLoadOrder(LoadOrder::kEarly);
  checker.pingAddress = ProbeHost(settings);

  stage.Manager<EventController>("EventController").object().SetLoadOrder(LoadOrder::kEarly);
  auto& attribution = stage.Manager<AppsFlyerInitObject>("AppsFlyerInitObject");
  attribution.devKey = settings.String("attribution_dev_key");
  attribution.appID = settings.String("attribution_app_id", "quindle");
  attribution.isDebug = settings.Bool("test_mode");
  attribution.getConversionData = true;

  auto& consent = stage.Manager<UmpManager>("UmpManager");
  consent.object().Add<AttPermissionRequest>();
  // The menu's button is looked up when this step runs, not while the managers are being made.
  stage.Wire(
      [&stage, &consent] { stage.menu.consent->onClick.Add(&consent, &UmpManager::ShowForm); });
}

}  // namespace quindle
