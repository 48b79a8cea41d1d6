/*
 * Fills the parameter lists of the events. GetParams takes the list of its parent class and
 * appends its own entries through Extended, so UseItem sends the level's entries, then the ruby's,
 * then the item name. The level's entries are read from the hub on each call, so the hub must
 * exist and two calls can differ. The connectivity of a video event is instead fixed in its
 * constructor.
 */
#include "ads/analytic_events.h"

#include "core/game_master.h"
#include "core/internet_checker.h"
#include "platform/ads.h"

namespace quindle::TrackingEvents {
namespace {

// Appends without looking for keys that are already there, so a repeated key would stand in the
// list twice.
Params Extended(Params base, const Params& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

}  // namespace

Params Level::GetParams() const {
  const GameMaster& hub = *GameMaster::Instance;
  // The hub counts levels from 0, so its level 0 is sent as 1.
  return {{"level_number", hub.CurrentLevel() + 1},
          {"game_mode", std::string(NameOf(hub.currentMode))},
          {"total_gem", hub.Gem()}};
}

Params LevelFinish::GetParams() const {
  return Extended(Level::GetParams(),
                  {{"result", result}, {"time", time}, {"score", score}, {"star", star}});
}

VideoAds::VideoAds(std::string type, std::optional<std::string> where, std::string outcome)
    : ad_type(std::move(type)),
      placement(std::move(where)),
      result(std::move(outcome)),
      connection(InternetChecker::Instance->IsHasWifi() ? 1 : 0) {}

Params VideoAds::GetParams() const {
  return Extended(Level::GetParams(), {{"ad_type", ad_type},
                                       {"placement", placement ? Param(*placement) : Param()},
                                       {"result", result},
                                       {"connection", connection}});
}

// Copies what it needs out of `payment`, so the event may outlive the ad and its value. Without an
// ad, or without a response from it, the network is "NON".
RewardAdsImpression::RewardAdsImpression(std::string type, const Payment& payment)
    : VideoAds(std::move(type), payment.placement, "paid"),
      valuemicros(payment.value.micros),
      currency(payment.value.currency),
      precision(payment.value.precision),
      adunitid(payment.unit),
      network(payment.ad && payment.ad->Response() ? payment.ad->Response()->adapter : "NON") {}

Params RewardAdsImpression::GetParams() const {
  return Extended(VideoAds::GetParams(), {{"valuemicros", valuemicros},
                                          {"currency", currency},
                                          {"precision", precision},
                                          {"adunitid", adunitid},
                                          {"network", network}});
}

Params ButtonTracking::GetParams() const {
  return Extended(Level::GetParams(), {{"button_name", button_name}, {"placement", placement}});
}

Params UseRuby::GetParams() const {
  return Extended(Level::GetParams(), {{"placement", placement}, {"ruby", ruby}});
}

Params UseItem::GetParams() const {
  return Extended(UseRuby::GetParams(), {{"item_name", item_name}});
}

Params Checkin::GetParams() const { return Extended(Level::GetParams(), {{"day", day}}); }

}  // namespace quindle::TrackingEvents
