/*
 * Holds one banner for the whole program and controls its life and visibility. The functions are
 * static and share the view through a BannerState service. A request replaces the view, loads it
 * and attaches the paid callback; showing falls back to a request when there is no view, and
 * hiding keeps it for later.
 */
#include "ads/banner_ads.h"

#include "ads/ad_support.h"
#include "ads/event_controller.h"
#include "engine/log.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

struct BannerState {
  std::shared_ptr<BannerView> bannerView;
};

std::shared_ptr<BannerView>& Banner() { return Service<BannerState>().bannerView; }

}  // namespace

void BannerAds::Preload() {
  RequestBanner();
  DisableBanner();
}

void BannerAds::RequestBanner() {
  // Comes before the check, so that a request after ads were removed still drops the old banner.
  Banner().reset();
  if (GameMaster::Instance->IsRemoveAds()) return;
  Banner() = Service<AdClient>().CreateBanner(AdUnitInUse(AdFormat::Banner));
  Log::Info("Load banner");
  Banner()->Load({.keywords = {"game"}, .extras = {{"color_bg", "9B30FF"}}});
  AddEvent();
}

void BannerAds::ShowBanner() {
  if (GameMaster::Instance->IsRemoveAds()) return Banner().reset();
  Banner() ? Banner()->SetVisible(true) : RequestBanner();
}

void BannerAds::DisableBanner() {
  if (Banner()) Banner()->SetVisible(false);
}

void BannerAds::AddEvent() {
  if (Banner()) Banner()->onPaid = HandleAdPaidEvent;
}

void BannerAds::HandleAdPaidEvent(const AdValue& value) {
  const PlayUI* play = PlayUI::Instance.Get();
  const std::string placement(play && play->IsEnabled() ? NameOf(play->currentState()) : "Other");
  EventController::Instance->PushEvent(TrackingEvents::BannerAdsImpression(
      {placement, AdUnitInUse(AdFormat::Banner), value, Banner().get()}));
}

}  // namespace quindle
