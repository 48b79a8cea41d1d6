// The ad network's client. Reach it as engine::Service<AdClient>(). Every answer and event comes on
// the main thread, in a later frame. Letting go of an ad destroys it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace engine {
class Object;
}

namespace platform {

class Settings;

enum class AdFormat { Rewarded, RewardedInterstitial, Interstitial, Banner, Native };
// As the settings spell them.
inline constexpr std::array<std::string_view, 5> kAdFormatNames{"rewarded", "rewarded_interstitial",
                                                                "interstitial", "banner", "native"};

// The unit ids from the settings. Reach it as engine::Service<AdUnits>().
class AdUnits {
 public:
  explicit AdUnits(const Settings& settings);

  // The rewarded interstitial has no test unit, and uses its own in test mode too.
  const std::string& For(AdFormat format, bool isTestMode) const;

 private:
  std::array<std::string, kAdFormatNames.size()> _production;
  std::array<std::string, kAdFormatNames.size()> _test;
};

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
  std::string precision;
};

struct AdResponse {
  // The mediation adapter of the network that served the ad.
  std::string adapter;
  std::string description;
};

class Ad {
 public:
  virtual ~Ad() = default;

  std::function<void(const AdValue&)> onPaid;

  // Nothing until it has loaded.
  virtual std::optional<AdResponse> Response() const = 0;
};

// Can be shown once. A showing ends in exactly one of `onClosed` and `onShowFailed`.
class FullScreenAd : public Ad {
 public:
  engine::Action onOpened;
  engine::Action onClosed;
  std::function<void(const std::string& error)> onShowFailed;

  virtual bool CanShow() const = 0;
  // `onReward` runs before the close, when a rewarded format has earned its reward.
  virtual void Show(engine::Action onReward) = 0;
};

// As wide as the screen, at its top. Visible once it has loaded, unless it was hidden.
class BannerView : public Ad {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool isVisible) = 0;
};

class NativeAd {
 public:
  enum class Piece { Icon, ChoicesLogo, Image, Headline, Body, CallToAction, Advertiser };

  virtual ~NativeAd() = default;

  // Pictures go by their sprite names; an empty name is no picture.
  std::string icon;
  std::string choicesLogo;
  std::vector<std::string> images;
  std::string headline;
  std::string body;
  std::string callToAction;
  std::string advertiser;

  // Tells the network where a piece is shown, so that it can take the taps. It may refuse.
  virtual bool Register(Piece piece, engine::Object& view) = 0;
};

struct AdapterState {
  std::string name;
  bool isReady = false;
};

class AdClient {
 public:
  // Gets the ad, or none and the reason.
  template <class Kind>
  using Loaded = std::function<void(std::shared_ptr<Kind> ad, const std::string& error)>;
  using AdvertisingId =
      std::function<void(const std::string& id, bool tracks, const std::string& error)>;

  virtual ~AdClient() = default;

  // With the default request configuration. Loads need not wait for it.
  virtual void Initialize(std::function<void(const std::vector<AdapterState>&)> done) = 0;
  virtual void RequestAdvertisingId(AdvertisingId done) = 0;
  virtual void LoadFullScreen(AdFormat format, const std::string& unit, const AdRequest& request,
                              Loaded<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unit, const AdRequest& request,
                          Loaded<NativeAd> done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit) = 0;
};

}  // namespace platform
