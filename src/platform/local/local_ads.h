#pragma once

#include <set>

#include "platform/ads.h"

namespace platform {

// Serves placeholders, drawn by the scene's AdPresenter.
class LocalAds final : public AdClient {
 public:
  // Real time that a rewarded card must stay open.
  static constexpr float kRewardSeconds = 3;

  explicit LocalAds(const Settings& settings);

  // From the settings.
  std::set<AdFormat> noFill;
  std::set<AdFormat> showFailure;
  AdValue paid;

  void Initialize(std::function<void(const std::vector<AdapterState>&)> done) override;
  void RequestAdvertisingId(AdvertisingId done) override;
  void LoadFullScreen(AdFormat format, const std::string& unit, const AdRequest& request,
                      Loaded<FullScreenAd> done) override;
  void LoadNative(const std::string& unit, const AdRequest& request,
                  Loaded<NativeAd> done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override;

  // Why a load would fail now; empty when it would not.
  std::string LoadError(AdFormat format) const;
};

}  // namespace platform
