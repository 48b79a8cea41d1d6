// Rewarded videos: the only ads that the player asks for, so ad removal never applies to them.
#pragma once

#include "core/game.h"

namespace quindle {

// Keeps one rewarded ad loaded, and one rewarded interstitial to fall back on. Its state outlives
// the scene.
class VideoReward {
 public:
  // When set, reward buttons are enabled only while a video is ready.
  static constexpr bool IsDisableButtonReward = false;

  // Runs after each successful rewarded load.
  static Signal<>& actionWhenHaveReward();
  // From a show request until the attempt ends.
  static bool IsShowVideo();
  // From a show request until its ad has gone and its finish or close action has run, which may
  // be 1.5 s after the close.
  static bool IsUnderWay();
  // The last show request ended without an ad on the screen: none could be shown, or its showing
  // failed. A video closed early is not a failure.
  static bool HasShowFailed();

  static void Preload();
  // Loads only when no ad is held.
  static void RequestRewardBasedVideo();
  static void RequestRewardInterstitial();
  static bool CanShowAd();
  // Also asks that the device has a network and that no showing is being started.
  static bool HasRewardVideo();
  // Whether a button that starts a video may be used now.
  static bool CanOffer() { return !IsDisableButtonReward || HasRewardVideo(); }

  // Runs exactly one of the two actions: `actionFinish` after a view that earned its reward, else
  // `actionClose`. Neither runs once the scene that gave them is gone.
  static void ShowVideo(const std::string& placement, Action actionFinish, Action actionClose = {});
  static void ShowRewardedInterstitialAd();
  // For a game that is quitting or suspended, which may never run again: a view that has earned its
  // reward gets it now, not after its close.
  static void GrantEarnedReward();
  // A view has earned its reward, and the reward has not been paid yet.
  static bool IsRewardOwed();
};

// Each format preloads itself, so there is nothing that they all need.
class Ads {
 public:
  static void Preload() {}
};

// Beside a reward button: enables it while a video is loaded.
class InterectButtonWhenHasVideoAds : public Component {
 public:
  Handle<Object> objHasReward;
  Handle<Object> objLoading;
  // When off, it never polls.
  bool isInteractable = true;

  void CheckRewardVideo(bool isLoop);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Handle<Button> button;
  Job _checkReward;
};

// Raises one of its signals each time it is shown.
class CheckHasAds : public Component {
 public:
  Signal<> IsHasAds;
  Signal<> IsNoAds;

  void OnShow() override { VideoReward::HasRewardVideo() ? IsHasAds() : IsNoAds(); }
};

}  // namespace quindle
