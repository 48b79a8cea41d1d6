#include "ads/video_reward.h"

#include "ads/ad_support.h"
#include "ads/event_controller.h"
#include "core/event_bus.h"
#include "core/messages.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "platform/network.h"

namespace quindle {
namespace {

// Real seconds from the close of a video to its action, and between two looks of a reward button.
constexpr float kActionDelay = 1.5f;
constexpr float kPollPeriod = 3;
constexpr int kRetries = 1;

// Of one close: whether the game was paused then. A paused game's clock runs for the action
// alone, if it is still stopped when the action comes: the player may have resumed the game after
// a suspend settled the showing early, or the play screen may have let its own hold go.
struct CloseRecord {
  bool isPaused = false;
  // A reload has started the clock of a new scene.
  Handle<GameMaster> hub = GameMaster::Instance;
  // The number of the showing that closed.
  int showing = 0;

  bool IsStillPaused() const { return isPaused && hub && Time::Scale() == 0; }
};

struct RewardedState {
  Signal<> actionWhenHaveReward;
  std::shared_ptr<FullScreenAd> rewardedAd;
  std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
  // Empty until the first load.
  std::string adUnitId;

  // The current showing.
  std::string placement;
  Action actionWhenFinish;
  Action actionWhenClose;
  bool isRewarded = false;
  bool isFallbackRewarded = false;
  bool isStartWatchVideo = false;
  bool IsShowVideo = false;
  // The current showing's finish or close action has yet to run.
  bool isActionDue = false;
  // The showing ended without an ad on the screen.
  bool hasShowFailed = false;
  // Of the latest close.
  std::shared_ptr<CloseRecord> lastClose;
  // Counts the showings, so that a close's delayed step can tell whether another has begun since.
  int showing = 0;
};

RewardedState& State() { return Service<RewardedState>(); }

// By value, because the action may ask for another video and so replace itself.
void RunAction(Action action) {
  State().isActionDue = false;
  if (action) action();
  State().isStartWatchVideo = false;
}

void EndWithoutAd() {
  State().hasShowFailed = true;
  RunAction(State().actionWhenClose);
  State().IsShowVideo = false;
  MiniNoti::Instance->ShowNoti(MiniNoti::kNoAds);
}

void ReportPaid(const std::string& unit, const AdValue& value, const Ad* ad) {
  EventController::Instance->PushEvent(
      TrackingEvents::RewardAdsImpression({State().placement, unit, value, ad}));
}

void SetLoadingShown(bool isShown) {
  if (DotLoadingEffect::Instance) DotLoadingEffect::Instance->loading->SetActive(isShown);
}

void RestoreRewardAmount() {
  if (NormalReward::Instance) NormalReward::Instance->_number->SetActive(true);
}

// Takes the actions, so that a showing settled early has nothing left for its delayed step. The
// actions held are another showing's once that has begun: a suspend may have settled this one
// early, and the player gone on to the next video, which is still on the screen.
void SettleClosedVideo(const CloseRecord& record) {
  SetLoadingShown(false);
  if (record.showing != State().showing) return RestoreRewardAmount();
  const bool isPaused = record.IsStillPaused();
  if (isPaused) Time::SetScale(1);
  const Action finish = std::exchange(State().actionWhenFinish, {});
  const Action close = std::exchange(State().actionWhenClose, {});
  if (std::exchange(State().isRewarded, false)) {
    RunAction(finish);
    EventController::Instance->PushEvent(TrackingEvents::VideoAdsStart("rewarded", "reward_show"));
    Log::Info("watch finish video");
    EventDispatcherExtension::PostEvent(EventID::OnGetRewardedVideo);
  } else {
    RunAction(close);
    Log::Info("havent watch finish video");
  }
  RestoreRewardAmount();
  if (isPaused) Time::SetScale(0);
}

void RequestVideoReward(int countRetry);

void HandleClosed() {
  Log::Info("HandleRewardBasedVideoClosed event received");
  SetLoadingShown(true);
  // The old amount is not shown while a doubling is about to rewrite it. Another video leaves the
  // popup alone, which is showing some other reward.
  if (NormalReward* popup = NormalReward::Instance.Get();
      popup && popup->IsShow() && popup->IsDoubling()) {
    popup->_number->SetActive(false);
    popup->addinationObjects->SetActive(false);
  }

  // The action runs with the game clock moving, but a paused game waits for it paused: were the
  // clock to run from here on, the balls would fly behind the pause panel.
  const auto record = std::make_shared<CloseRecord>(
      CloseRecord{.isPaused = Time::Scale() == 0, .showing = State().showing});
  State().lastClose = record;
  Service<Scheduler>().CallAtEndOfFrame(World::Current(), [record] {
    AfterRealSeconds(kActionDelay, [record] {
      // A later close has a step of its own, which comes in its time.
      if (State().lastClose == record) SettleClosedVideo(*record);
    });
  });

  RequestVideoReward(0);
  State().IsShowVideo = false;
}

void HandleShowFailed(const std::string& error) {
  Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}| adUnitId: {}",
            error, State().adUnitId);
  EndWithoutAd();
  RequestVideoReward(0);
}

void HoldRewardedAd(std::shared_ptr<FullScreenAd> ad) {
  Log::Info("Rewarded ad loaded with response : {}", Describe(*ad));
  ad->onShowFailed = HandleShowFailed;
  ad->onOpened = [] { Log::Info("Rewarded ad opened"); };
  ad->onClosed = HandleClosed;
  ad->onPaid = [](const AdValue& value) {
    ReportPaid(State().adUnitId, value, State().rewardedAd.get());
  };
  State().rewardedAd = std::move(ad);
  Log::Info("Loaded video");
  State().isStartWatchVideo = false;
  State().actionWhenHaveReward();
}

void RequestVideoReward(int countRetry) {
  State().adUnitId = AdUnitInUse(AdFormat::Rewarded);
  Service<AdClient>().LoadFullScreen(
      AdFormat::Rewarded, State().adUnitId, {},
      [countRetry](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
        if (ad) return HoldRewardedAd(std::move(ad));
        Log::Error("Rewarded ad failed to load an ad with error : {}", error);
        if (countRetry < kRetries) RequestVideoReward(countRetry + 1);
      });
  EventController::Instance->PushEvent(TrackingEvents::VideoAdsRequest());
}

void HoldFallback(std::shared_ptr<FullScreenAd> ad) {
  ad->onClosed = [] {
    Log::Info("Rewarded interstitial ad has closed.");
    if (!State().isFallbackRewarded) RunAction(State().actionWhenClose);
    State().IsShowVideo = false;
    VideoReward::RequestRewardInterstitial();
  };
  ad->onShowFailed = [](const std::string&) {
    EndWithoutAd();
    VideoReward::RequestRewardInterstitial();
  };
  ad->onPaid = [](const AdValue& value) {
    Log::Info("Rewarded interstitial ad has received a paid event.");
    ReportPaid(AdUnitInUse(AdFormat::RewardedInterstitial), value,
               State().rewardedInterstitialAd.get());
  };
  State().rewardedInterstitialAd = std::move(ad);
}

}  // namespace

Signal<>& VideoReward::actionWhenHaveReward() { return State().actionWhenHaveReward; }

bool VideoReward::IsShowVideo() { return State().IsShowVideo; }

bool VideoReward::IsUnderWay() { return State().IsShowVideo || State().isActionDue; }

bool VideoReward::HasShowFailed() { return State().hasShowFailed; }

void VideoReward::Preload() {
  Log::Info("VideoReward.Preload()");
  RequestVideoReward(0);
  RequestRewardInterstitial();
  Service<AdClient>().RequestAdvertisingId(
      [](const std::string& id, bool tracks, const std::string& error) {
        Log::Info("advertisingId {} {} {}", id, tracks, error);
      });
}

void VideoReward::RequestRewardBasedVideo() {
  if (!State().adUnitId.empty() && !State().rewardedAd) RequestVideoReward(0);
}

void VideoReward::RequestRewardInterstitial() {
  Service<AdClient>().LoadFullScreen(
      AdFormat::RewardedInterstitial, AdUnitInUse(AdFormat::RewardedInterstitial), {},
      [](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
        if (ad) return HoldFallback(std::move(ad));
        Log::Error("rewarded interstitial ad failed to load an ad with error : {}", error);
      });
}

bool VideoReward::CanShowAd() { return State().rewardedAd && State().rewardedAd->CanShow(); }

bool VideoReward::HasRewardVideo() {
  if (!State().rewardedAd) return false;
  Log::Info("HasReward: {}", State().isStartWatchVideo);
  return CanShowAd() && !State().isStartWatchVideo &&
         Service<Network>().Reach() != Reachability::None;
}

void VideoReward::ShowVideo(const std::string& placement, Action actionFinish, Action actionClose) {
  RewardedState& state = State();
  state.isRewarded = false;
  state.isStartWatchVideo = true;
  state.hasShowFailed = false;
  state.placement = placement;
  ++state.showing;
  state.actionWhenFinish = WhileSceneLasts(std::move(actionFinish));
  state.actionWhenClose = WhileSceneLasts(std::move(actionClose));
  state.IsShowVideo = true;
  state.isActionDue = true;

  if (CanShowAd()) {
    state.rewardedAd->Show([] {
      State().isRewarded = true;
      State().isStartWatchVideo = false;
    });
    Log::Error("=========INFO=========: {}", Describe(*state.rewardedAd));
    state.isStartWatchVideo = false;
    return;
  }
  if (state.rewardedInterstitialAd) {
    ShowRewardedInterstitialAd();
    Log::Info("No rewarded video is ready, so the rewarded interstitial is shown");
  } else {
    EndWithoutAd();
  }
  RequestVideoReward(0);
}

void VideoReward::ShowRewardedInterstitialAd() {
  if (!State().rewardedInterstitialAd) return RequestRewardInterstitial();
  State().isFallbackRewarded = false;
  State().rewardedInterstitialAd->Show([] {
    State().isRewarded = false;
    State().isFallbackRewarded = true;
    RunAction(State().actionWhenFinish);
    EventDispatcherExtension::PostEvent(EventID::OnGetRewardedVideo);
  });
}

// The reward earned is the current showing's, closed or still on the screen.
void VideoReward::GrantEarnedReward() {
  if (!State().isRewarded) return;
  CloseRecord record = State().lastClose ? *State().lastClose : CloseRecord{};
  record.showing = State().showing;
  SettleClosedVideo(record);
}

bool VideoReward::IsRewardOwed() { return State().isRewarded; }

void InterectButtonWhenHasVideoAds::OnCreate() { button = object().Require<Button>(); }

void InterectButtonWhenHasVideoAds::OnFirstFrame() {
  if (isInteractable) CheckRewardVideo(true);
}

void InterectButtonWhenHasVideoAds::CheckRewardVideo(bool isLoop) {
  const bool isReady = VideoReward::CanShowAd();
  button->interactable = isReady;
  if (objHasReward) objHasReward->SetActive(isReady);
  if (objLoading) objLoading->SetActive(!isReady);
  if (!isLoop) return;
  _checkReward.Stop();
  _checkReward = Invoke(
      kPollPeriod, [this] { CheckRewardVideo(true); }, Clock::Real);
}

}  // namespace quindle
