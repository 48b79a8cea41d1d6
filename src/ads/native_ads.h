// One ad that arrives in pieces and is laid out in the game's own interface.
#pragma once

#include <memory>

#include "core/game.h"
#include "engine/render/sprite.h"

namespace platform {
class NativeAd;
}

namespace quindle {

// The loader. Its state outlives the scene.
class NativeAdmob {
 public:
  static void RequestNativeAd();
  static void Preload() { RequestNativeAd(); }
  static void OnRequest() { RequestNativeAd(); }
  // Does nothing before the first request.
  static void LoadNativeAd();
  static bool IsLoaded();

  static void HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad);
  // Asks again in three seconds, without limit.
  static void HandleLoadFail();
};

// Makes one attempt to show the ad each time it is shown itself. An opening popup hides the ad for
// the rest of that showing.
class NativeAdsView : public Component {
 public:
  Handle<Image> mainAds;
  Handle<Image> choicesLogo;
  Handle<Image> icon;
  Handle<Text> headline;
  Handle<Text> body;
  // Its parent is the button.
  Handle<Text> callToAction;
  Handle<Text> advertiser;
  Handle<Object> Container;

  void Show();
  void Show(NativeAd& nativeAd);
  // No sprite for an empty name.
  static Sprite GetSprite(const std::string& texture);

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnHide() override;

 private:
  bool _isloaded = false;
};

// On a screen that must not show the native ad.
class CheckNativeAds : public Component {
 public:
  Handle<Object> _nativeAds;

  void OnShow() override {
    if (_nativeAds) _nativeAds->SetActive(false);
  }
};

}  // namespace quindle
