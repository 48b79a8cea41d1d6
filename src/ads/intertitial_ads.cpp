/*
 * Keeps one full-screen ad in shared state and runs the caller's action around its showing. A
 * request empties the slot, and HandleLoaded fills it with an ad whose callbacks lead back here. A
 * close or a failed showing hides the loading screen, schedules the action and starts the next
 * load.
 */
#include "ads/intertitial_ads.h"

#include "ads/ad_support.h"
#include "ads/event_controller.h"
#include "engine/log.h"
#include "menus/ui_manager.h"

namespace quindle {
namespace {

// Real seconds.
constexpr float kActionDelay = 0.5f;

struct InterstitialState {
  std::shared_ptr<FullScreenAd> interstitial;
  Action actionAfterDone;
  std::string adUnitId;
  // Of the latest show request.
  std::string placement;
};

InterstitialState& State() { return Service<InterstitialState>(); }

void SetLoadingScreen(bool isShown) { UIManager::Instance->loadingScreen->SetActive(isShown); }

void HandleLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error) {
  if (!ad) return Log::Error("interstitial ad failed to load an ad with error : {}", error);
  Log::Info("Interstitial ad loaded with response : {}", Describe(*ad));
  ad->onPaid = IntertitialAds::HandleAdPaidEvent;
  ad->onClosed = IntertitialAds::HandleOnAdClosed;
  ad->onShowFailed = [](const std::string&) { IntertitialAds::HandleOnAdClosed(); };
  State().interstitial = std::move(ad);
}

}  // namespace

void IntertitialAds::Preload() {
  Log::Error("{}", AdUnitInUse(AdFormat::Interstitial));
  RequestInterstitial();
}

void IntertitialAds::RequestInterstitial() {
  // Chosen here too, so that test mode holds for a player whose VIP days ran out after start-up.
  State().adUnitId = AdUnitInUse(AdFormat::Interstitial);
  // The old ad goes before the answer comes, so a failed load leaves the slot empty and the next
  // ShowInterstitial asks again.
  State().interstitial.reset();
  Log::Info("Loading the interstitial ad.");
  Service<AdClient>().LoadFullScreen(AdFormat::Interstitial, State().adUnitId, {}, HandleLoaded);
}

void IntertitialAds::RequestInterstitialAgain() {
  Log::Info("Request again interstitial ads");
  LoadAd();
}

void IntertitialAds::ShowInterstitial(const std::string& placement, Action action) {
  InterstitialState& state = State();
  state.placement = placement;
  if (GameMaster::Instance->IsRemoveAds()) {
    if (action) action();
    return;
  }

  // An empty action is stored unwrapped, so that CallAction can still see that there is nothing to
  // run.
  state.actionAfterDone = action ? WhileSceneLasts(std::move(action)) : Action();
  if (!state.interstitial) RequestInterstitial();
  // Tested again because the request above may not have answered yet. The player then goes on
  // without an ad, and one that arrives later is held for the next call.
  if (state.interstitial && state.interstitial->CanShow()) {
    SetLoadingScreen(true);
    state.interstitial->Show({});
  } else {
    CallAction();
  }
  Log::Error("{}", state.adUnitId);
  EventController::Instance->PushEvent(
      TrackingEvents::VideoAdsStart("interstitial", "interstitial_show"));
}

void IntertitialAds::CallAction() {
  if (!State().actionAfterDone) return;
  AfterRealSeconds(kActionDelay, [] {
    Log::Info("Reload ads");
    // The slot is emptied before the action runs, so two scheduled steps do not run it twice:
    // after calls at 0 s and 0.2 s, the step at 0.5 s takes it and the one at 0.7 s finds none,
    // unless a new request has stored one.
    if (const Action action = std::exchange(State().actionAfterDone, {})) action();
  });
}

void IntertitialAds::HandleAdPaidEvent(const AdValue& value) {
  const InterstitialState& state = State();
  EventController::Instance->PushEvent(TrackingEvents::InterstitialAdsImpression(
      {state.placement, state.adUnitId, value, state.interstitial.get()}));
  SetLoadingScreen(false);
}

void IntertitialAds::HandleOnAdClosed() {
  Log::Info("HandleAdClosed event received");
  SetLoadingScreen(false);
  CallAction();
  RequestInterstitialAgain();
}

}  // namespace quindle
