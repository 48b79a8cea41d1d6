// The analytics events. Send one with EventController::Instance->PushEvent(LevelStart()).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
// Declared only, which is enough for the reference and the pointer in Payment and keeps the
// platform headers out of this one.
class Ad;
struct AdValue;
}  // namespace platform

namespace quindle::TrackingEvents {

// An empty value is sent to no service.
using Param = std::variant<std::monostate, std::int64_t, double, std::string>;
// In insertion order.
using Params = std::vector<std::pair<std::string, Param>>;

// The protected constructor means that only derived events can be made. EventController takes them
// by reference to this class and asks for names and parameters through the virtual methods.
class AnalyticEvent {
 public:
  virtual ~AnalyticEvent() = default;

  virtual std::string Name() const { return "EVENT"; }
  // The name at the attribution service.
  virtual std::string af_name() const { return "af_event"; }
  // Sent to the analytics service as the "value" parameter. No event here overrides it, so it is 1
  // for them.
  virtual float GetValue() const { return 1; }
  virtual Params GetParams() const { return {}; }

 protected:
  AnalyticEvent() = default;
};

// Carries the hub's level, mode and rubies. From here down, an event has one name for all services.
class Level : public AnalyticEvent {
 public:
  std::string Name() const override { return "LEVEL"; }
  // Calls the virtual Name, so a subclass that overrides Name alone changes both names.
  std::string af_name() const override { return Name(); }
  Params GetParams() const override;

 protected:
  Level() = default;
};

class LevelStart : public Level {
 public:
  std::string Name() const override { return "level_start"; }
};

class LevelFinish : public Level {
 public:
  // Three integers follow each other, so the compiler won't notice a swap: seconds, then points,
  // then stars.
  LevelFinish(std::string outcome, int seconds, int points, int stars)
      : result(std::move(outcome)), time(seconds), score(points), star(stars) {}

  std::string result;
  int time;
  int score;
  int star;

  std::string Name() const override { return "level_finish"; }
  Params GetParams() const override;
};

// Base of the events about ads of any type. Each subclass fixes `result` to one stage: "request",
// "show", "watched" or "paid".
class VideoAds : public Level {
 public:
  std::string ad_type;
  // Empty for a request. GetParams still lists the key then, with an empty value.
  std::optional<std::string> placement;
  std::string result;
  // The connectivity flag when the event was made, as 1 or 0.
  int connection;

  std::string Name() const override { return "VIDEO_ADS"; }
  Params GetParams() const override;

 protected:
  VideoAds(std::string type, std::optional<std::string> where, std::string outcome);
};

// A rewarded video is being loaded.
class VideoAdsRequest : public VideoAds {
 public:
  VideoAdsRequest() : VideoAds("rewarded", std::nullopt, "request") {}

  std::string Name() const override { return "video_ads_available"; }
};

class VideoAdsStart : public VideoAds {
 public:
  VideoAdsStart(std::string type, std::string where)
      : VideoAds(std::move(type), std::move(where), "show") {}

  std::string Name() const override { return "video_ads_started"; }
};

// A feature has granted what a rewarded video earned.
class VideoAdsWatch : public VideoAds {
 public:
  explicit VideoAdsWatch(std::string where) : VideoAds("rewarded", std::move(where), "watched") {}

  std::string Name() const override { return "video_ads_watch"; }
};

// What an ad paid. `ad` may be null.
struct Payment {
  std::string placement;
  std::string unit;
  // A reference, so a Payment must not outlive the value it was made from. It is meant to be built
  // in the call that makes the event.
  const platform::AdValue& value;
  const platform::Ad* ad;
};

// Despite its name it is also the base of the interstitial and banner impressions. Its
// "valuemicros" parameter, together with the "ad" in the event name, makes EventController report
// it as revenue instead of as an ordinary event.
class RewardAdsImpression : public VideoAds {
 public:
  explicit RewardAdsImpression(const Payment& payment) : RewardAdsImpression("rewarded", payment) {}

  // Millionths of a unit of `currency`: 1,500,000 stands for 1.5.
  std::int64_t valuemicros;
  std::string currency;
  std::string precision;
  std::string adunitid;
  std::string network;

  std::string Name() const override { return "reward_ad_impression"; }
  Params GetParams() const override;

 protected:
  // Lets a subclass name its own ad type; the public constructor is for rewarded videos.
  RewardAdsImpression(std::string type, const Payment& payment);
};

class InterstitialAdsImpression : public RewardAdsImpression {
 public:
  explicit InterstitialAdsImpression(const Payment& payment)
      : RewardAdsImpression("interstitial", payment) {}

  std::string Name() const override { return "interstitial_ad_impression"; }
};

class BannerAdsImpression : public RewardAdsImpression {
 public:
  explicit BannerAdsImpression(const Payment& payment) : RewardAdsImpression("banner", payment) {}

  std::string Name() const override { return "banner_ad_impression"; }
};

class ButtonTracking : public Level {
 public:
  // Takes the button first and the place second. Both are strings, so a swap would compile.
  ButtonTracking(std::string button, std::string where)
      : button_name(std::move(button)), placement(std::move(where)) {}

  std::string button_name;
  std::string placement;

  std::string Name() const override { return "BUTTON_CLICK"; }
  Params GetParams() const override;
};

class UseRuby : public Level {
 public:
  UseRuby(std::string where, int paid) : ruby(paid), placement(std::move(where)) {}

  int ruby;
  std::string placement;

  std::string Name() const override { return "use_ruby"; }
  Params GetParams() const override;
};

// An item paid for with rubies. It goes out under its own name but keeps the place and price of
// UseRuby, so no separate UseRuby event is needed to carry them.
class UseItem : public UseRuby {
 public:
  UseItem(std::string where, int paid, std::string item)
      : UseRuby(std::move(where), paid), item_name(std::move(item)) {}

  std::string item_name;

  std::string Name() const override { return "use_item"; }
  Params GetParams() const override;
};

class Checkin : public Level {
 public:
  explicit Checkin(int index) : day(index) {}

  // Sent as it was given, with nothing added, unlike the level number.
  int day;

  std::string Name() const override { return "checkin"; }
  Params GetParams() const override;
};

}  // namespace quindle::TrackingEvents
