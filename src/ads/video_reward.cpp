#include "ads/video_reward.h"

#include "ads/banner_ads.h"
#include "ads/event_controller.h"
#include "ads/intertitial_ads.h"
#include "engine/world.h"
namespace quindle {
Signal<>& VideoReward::actionWhenHaveReward() { return Service<Signal<>>(); }
bool VideoReward::IsShowVideo() { return false; }
void VideoReward::RequestRewardBasedVideo() {}
bool VideoReward::CanShowAd() { return true; }
bool VideoReward::HasRewardVideo() { return true; }
void VideoReward::ShowVideo(const std::string&, Action actionFinish, Action) { actionFinish(); }
void InterectButtonWhenHasVideoAds::OnCreate() {}
void InterectButtonWhenHasVideoAds::OnFirstFrame() {}
void InterectButtonWhenHasVideoAds::CheckRewardVideo(bool) {}
void IntertitialAds::ShowInterstitial(const std::string&, Action action) {
  if (action) action();
}
void BannerAds::RequestBanner() {}
void BannerAds::ShowBanner() {}
void BannerAds::DisableBanner() {}
void EventController::PushEvent(const TrackingEvents::AnalyticEvent&) {}
void AppsFlyerInitObject::OnFirstFrame() {}
}  // namespace quindle
