/*
 * Serves made-up ads, with load and show failures that the settings can force. Loads hand their
 * results to AnswerLater instead of calling back from inside the request. A loaded card goes on
 * the screen through AdPresenter, which reports its closing, while the scheduler times the reward.
 * Cards and banners keep a reference to the LocalAds that made them, so it must outlive them.
 */
#include "platform/local/local_ads.h"

#include <algorithm>
#include <sstream>

#include "engine/scheduler.h"
#include "engine/ui/controls.h"
#include "platform/ad_presenter.h"
#include "platform/local/mailbox.h"
#include "platform/network.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* kAdapter = "PlaceholderAdapter";

AdResponse ResponseFor(const std::string& unit) { return {kAdapter, "placeholder for " + unit}; }

// From "all", or from format names with commas or blanks between them.
std::set<AdFormat> ReadFormats(const Settings& settings, std::string_view key) {
  // Reading words splits at blanks, so commas are turned into blanks first. An empty setting gives
  // an empty set.
  std::string names = settings.String(key);
  std::ranges::replace(names, ',', ' ');
  std::istringstream words(names);
  std::set<AdFormat> formats;
  for (std::string name; words >> name;) {
    if (name != "all" && std::ranges::count(kAdFormatNames, name) == 0) {
      settings.Values()[key].Refuse("unknown ad format \"" + name + "\"");
    }
    // A name's place in kAdFormatNames is the number of its AdFormat, so the two must keep the
    // same order.
    for (std::size_t i = 0; i < kAdFormatNames.size(); ++i) {
      if (name == "all" || name == kAdFormatNames[i]) formats.insert(AdFormat(i));
    }
  }
  return formats;
}

// While it is on the screen or has an event to raise, it keeps itself alive.
class PlaceholderCard final : public FullScreenAd,
                              public Trackable,
                              public std::enable_shared_from_this<PlaceholderCard> {
 public:
  PlaceholderCard(const LocalAds& client, AdFormat format, std::string unit)
      : _client(client), _format(format), _unit(std::move(unit)) {}

  std::optional<AdResponse> Response() const override { return ResponseFor(_unit); }
  bool CanShow() const override { return !_isUsed; }

  // The card must be owned by a shared_ptr, or shared_from_this throws. The callbacks hold self,
  // so the caller may let go of the card while it is open.
  void Show(Action onReward) override {
    const auto self = shared_from_this();
    // ShowError runs before _isUsed is set, so it can tell a fresh card from a used one. A failed
    // try uses up the card as well: the next one is told that the ad has already been shown.
    if (const std::string error = ShowError(); std::exchange(_isUsed, true) || !error.empty()) {
      return AnswerLater([self, error] { Raise(self->onShowFailed, error); });
    }

    // Zero stands for a card without a reward, for which no timer is started further down.
    const float rewardSeconds = _format == AdFormat::Interstitial ? 0 : LocalAds::kRewardSeconds;
    AdPresenter::Instance->ShowCard(rewardSeconds, [self] {
      // A card closed after 1 of its 3 seconds loses the reward that was still to come. After 3
      // seconds the reward has been raised and there is nothing left to cancel.
      Service<Scheduler>().CancelCalls(*self);
      AnswerLater([self] { Raise(self->onClosed); });
    });
    // One answer raises both events, so onPaid comes after onOpened.
    AnswerLater([self] {
      Raise(self->onOpened);
      Raise(self->onPaid, self->_client.paid);
    });
    if (rewardSeconds == 0) return;
    // The call is made in the card's name, which is what CancelCalls goes by when the card closes.
    Service<Scheduler>().Call(*this, Clock::Real, rewardSeconds, [onReward] {
      AdPresenter::Instance->ShowRewardEarned();
      Raise(onReward);
    });
  }

 private:
  template <class Handler, class... Args>
  static void Raise(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
  }

  std::string ShowError() const {
    if (_isUsed) return "The ad has already been shown.";
    if (AdPresenter::Instance->IsCardShown()) return "Another ad is on the screen.";
    return _client.showFailure.contains(_format) ? "The ad could not be shown." : "";
  }

  const LocalAds& _client;
  AdFormat _format;
  std::string _unit;
  bool _isUsed = false;
};

// Pays once, when it is first seen.
class PlaceholderBanner final : public BannerView, public Trackable {
 public:
  PlaceholderBanner(const LocalAds& client, std::string unit)
      : _client(client), _unit(std::move(unit)) {}
  ~PlaceholderBanner() override {
    // A banner that has not loaded has put nothing on the screen, so it must not hide what is
    // there.
    if (_isLoaded && AdPresenter::Instance) AdPresenter::Instance->SetBannerShown(false);
  }

  std::optional<AdResponse> Response() const override {
    return _isLoaded ? std::optional(ResponseFor(_unit)) : std::nullopt;
  }

  void Load(const AdRequest&) override {
    AnswerLater(Callback<>(this, [this] {
      _isLoaded = _client.LoadError(AdFormat::Banner).empty();
      // Applies the latest wish: a SetVisible that came before the load was answered has only been
      // noted in _isVisible.
      SetVisible(_isVisible);
    }));
  }

  void SetVisible(bool isVisible) override {
    _isVisible = isVisible;
    // The scene hides the banner while it is being torn down, too.
    if (!_isLoaded || !AdPresenter::Instance) return;
    AdPresenter::Instance->SetBannerShown(isVisible);
    // Hiding returns before _hasPaid is touched, so a banner that starts out hidden still pays
    // when it is first shown.
    if (!isVisible || std::exchange(_hasPaid, true)) return;
    AnswerLater(Callback<>(this, [this] {
      if (onPaid) onPaid(_client.paid);
    }));
  }

 private:
  const LocalAds& _client;
  std::string _unit;
  bool _isLoaded = false;
  bool _isVisible = true;
  bool _hasPaid = false;
};

class PlaceholderNative final : public NativeAd {
 public:
  PlaceholderNative() {
    icon = "ads/megaphone";
    choicesLogo = "ads/info";
    images = {"ads/poster"};
    headline = "Placeholder ad";
    body = "A sponsor's message goes here.";
    callToAction = "More";
    advertiser = "Nobody yet";
  }

  // Only the call to action does anything, and its view has to carry a Button; without one the
  // answer is false. The other pieces are accepted as they are.
  bool Register(Piece piece, Object& view) override {
    if (piece != Piece::CallToAction) return true;
    Button* button = view.Get<Button>();
    if (button) button->onClick.AddOnce(AdPresenter::Instance.Get(), &AdPresenter::FollowAd);
    return button != nullptr;
  }
};

}  // namespace

LocalAds::LocalAds(const Settings& settings)
    : noFill(ReadFormats(settings, "ads_no_fill")),
      showFailure(ReadFormats(settings, "ads_show_failure")),
      paid{settings.Int("ads_paid_micros"), "USD", "Estimated"} {}

void LocalAds::Initialize(std::function<void(const std::vector<AdapterState>&)> done) {
  AnswerLater([done] { done({{kAdapter, true}}); });
}

// The id of a player who allows no tracking.
void LocalAds::RequestAdvertisingId(AdvertisingId done) {
  AnswerLater([done] { done("00000000-0000-0000-0000-000000000000", false, ""); });
}

void LocalAds::LoadFullScreen(AdFormat format, const std::string& unit, const AdRequest&,
                              Loaded<FullScreenAd> done) {
  // The error is looked up when the answer is given and not when the load is asked for, so a
  // network lost in between still fails the load.
  AnswerLater([this, format, unit, done] {
    const std::string error = LoadError(format);
    done(error.empty() ? std::make_shared<PlaceholderCard>(*this, format, unit) : nullptr, error);
  });
}

void LocalAds::LoadNative(const std::string&, const AdRequest&, Loaded<NativeAd> done) {
  AnswerLater([this, done] {
    const std::string error = LoadError(AdFormat::Native);
    done(error.empty() ? std::make_shared<PlaceholderNative>() : nullptr, error);
  });
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& unit) {
  return std::make_shared<PlaceholderBanner>(*this, unit);
}

std::string LocalAds::LoadError(AdFormat format) const {
  // Checked first, so with no network even a format listed in noFill reports the network error.
  if (Service<Network>().Reach() == Reachability::None) return "Network error.";
  return noFill.contains(format) ? "No fill." : "";
}

}  // namespace platform
