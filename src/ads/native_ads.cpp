/*
 * Loads one native ad into shared state and lays it out in a view. RequestNativeAd picks the unit
 * and starts a load; success stores the ad and calls the hook that the newest view left in
 * OnCreate, while failure schedules another request. The view's OnLateUpdate also calls Show,
 * which finds an ad that arrived before the view did.
 */
#include "ads/native_ads.h"

#include "ads/ad_support.h"
#include "engine/log.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"

namespace quindle {
namespace {

// Real seconds.
constexpr float kRetryDelay = 3;

struct NativeState {
  // The view that was created last.
  Action WhenLoadDone;
  std::shared_ptr<NativeAd> nativeAd;
  // Decides whether nativeAd may be used: a failed load clears this flag but leaves the older ad
  // held.
  bool unifiedNativeAdLoaded = false;
  // Nothing until the first request.
  std::optional<std::string> adUnitId;
};

NativeState& State() { return Service<NativeState>(); }

}  // namespace

void NativeAdmob::RequestNativeAd() {
  State().adUnitId = AdUnitInUse(AdFormat::Native);
  LoadNativeAd();
}

void NativeAdmob::LoadNativeAd() {
  if (!State().adUnitId) return;
  Log::Error("LoadNativeAd");
  Service<AdClient>().LoadNative(*State().adUnitId, {},
                                 [](std::shared_ptr<NativeAd> ad, const std::string&) {
                                   ad ? HandleNativeAdLoaded(std::move(ad)) : HandleLoadFail();
                                 });
}

bool NativeAdmob::IsLoaded() { return State().unifiedNativeAdLoaded; }

void NativeAdmob::HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
  Log::Info("[Ads] load native success");
  State().nativeAd = std::move(ad);
  State().unifiedNativeAdLoaded = true;
  if (State().WhenLoadDone) State().WhenLoadDone();
}

void NativeAdmob::HandleLoadFail() {
  Log::Info("[Ads] load native fail");
  State().unifiedNativeAdLoaded = false;
  // Goes through RequestNativeAd, not LoadNativeAd, so that the unit is chosen anew for each try.
  AfterRealSeconds(kRetryDelay, RequestNativeAd);
}

void NativeAdsView::OnCreate() {
  State().WhenLoadDone = Callback<>(this, [this] { Show(); });
}

void NativeAdsView::Show() {
  // The flag marks an attempt, not a success: if no ad is loaded at the first call, one that
  // arrives later in the same showing is not laid out until OnHide has cleared the flag and Show
  // runs again.
  if (std::exchange(_isloaded, true)) return;
  if (!NativeAdmob::IsLoaded() || GameMaster::Instance->IsRemoveAds()) {
    return Container->SetActive(false);
  }
  Show(*State().nativeAd);
}

void NativeAdsView::Show(NativeAd& nativeAd) {
  using Piece = NativeAd::Piece;
  Container->SetActive(true);
  icon->sprite = GetSprite(nativeAd.icon);
  if (!nativeAd.Register(Piece::Icon, icon->object())) Log::Info("[Ads] icon refused");
  choicesLogo->sprite = GetSprite(nativeAd.choicesLogo);
  if (!nativeAd.Register(Piece::ChoicesLogo, choicesLogo->object())) {
    Log::Info("[Ads] choices logo refused");
  }
  // An ad without images skips this block, since front() of an empty list is undefined.
  if (!nativeAd.images.empty()) {
    mainAds->sprite = GetSprite(nativeAd.images.front());
    nativeAd.Register(Piece::Image, mainAds->object());
  }

  headline->SetText(nativeAd.headline);
  body->SetText(nativeAd.body);
  callToAction->SetText(nativeAd.callToAction);
  advertiser->SetText(nativeAd.advertiser);
  nativeAd.Register(Piece::Headline, headline->object());
  nativeAd.Register(Piece::Body, body->object());
  nativeAd.Register(Piece::CallToAction, *callToAction->object().Parent());
  nativeAd.Register(Piece::Advertiser, advertiser->object());
}

Sprite NativeAdsView::GetSprite(const std::string& texture) {
  return texture.empty() ? Sprite() : Sprite(texture);
}

void NativeAdsView::OnLateUpdate() {
  // An ad that was bound while the view was hidden must not outlast the removal of ads.
  if (AnyWithTag(kPopupTag) || GameMaster::Instance->IsRemoveAds()) {
    // _isloaded stays set here, so once the popup closes, the call to Show below returns at once
    // and the ad stays hidden.
    Container->SetActive(false);
  } else if (!Container->ActiveSelf()) {
    Show();
  }
}

void NativeAdsView::OnHide() {
  _isloaded = false;
  if (Container) Container->SetActive(false);
}

}  // namespace quindle
