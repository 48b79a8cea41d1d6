/*
 * Passes one event on to several services. PushEvent tries the analytics service first and stops
 * if that fails. An event about ad revenue then goes to the attribution and social services as a
 * payment, and any other goes to attribution as an in-app event. Analytics gets the parameters
 * with their types, attribution gets them as text. The sends run inside Attempt, which turns
 * exceptions into log entries, so that a failing service doesn't disturb the game.
 */
#include "ads/event_controller.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/game_master.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace quindle {
namespace {

using TrackingEvents::AnalyticEvent;
using TrackingEvents::Param;
using TrackingEvents::Params;

template <class Value>
constexpr bool kIsEmpty = std::is_same_v<Value, std::monostate>;

// Answers the first match. The pointer leads into `params` and is valid only as long as that list
// is unchanged. An entry with an empty value is still found.
const Param* FindParam(const Params& params, std::string_view key) {
  const auto found = std::ranges::find(params, key, &Params::value_type::first);
  return found != params.end() ? &found->second : nullptr;
}

std::optional<std::string> AsText(const Param& param) {
  return std::visit(
      []<class Value>(const Value& value) -> std::optional<std::string> {
        if constexpr (kIsEmpty<Value>) {
          return std::nullopt;
        } else {
          return fmt::format("{}", value);
        }
      },
      param);
}

// Throws when there is neither a value nor a fallback.
std::string TextOf(const Params& params, std::string_view key, const char* fallback = nullptr) {
  const Param* param = FindParam(params, key);
  // An entry with an empty value counts as missing, so a paid ad without a placement gets the
  // fallback "default".
  if (const auto text = param ? AsText(*param) : std::nullopt) return *text;
  if (!fallback) throw std::runtime_error(fmt::format("the event has no \"{}\"", key));
  return fallback;
}

// Goes through text, so it accepts a number or a string of digits: 1500000 gives 1.5. It throws
// when the value is missing or isn't a number, so call it inside Attempt.
double RevenueOf(const Params& params) {
  return static_cast<double>(std::stoll(TextOf(params, "valuemicros"))) / 1e6;
}

// Answers whether `send` went through.
bool Attempt(std::string_view errorPrefix, const Action& send) {
  // Only exceptions derived from std::exception are caught; others pass through to the caller.
  try {
    send();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}{}", errorPrefix, failure.what());
    return false;
  }
}

void SendToAnalytics(Analytics& analytics, const AnalyticEvent& evt) {
  std::string name = evt.Name();
  // Changes the copy only: "a b-c" is sent as "a_b_c", while the log shows the name as the event
  // gives it.
  std::ranges::replace_if(
      name, [](char letter) { return letter == ' ' || letter == '-'; }, '_');
  TypedParams typed{{"value", double{evt.GetValue()}}, {"currency", "NZD"}};
  for (const auto& entry : evt.GetParams()) {
    std::visit(
        [&]<class Value>(const Value& value) {
          // The test must be made at compile time, as the branch for an empty value would
          // otherwise be compiled too.
          if constexpr (!kIsEmpty<Value>) typed.emplace_back(entry.first, value);
        },
        entry.second);
  }
  Log::Info("Push Firebase Event: {}, {}", evt.Name(), evt.GetValue());
  analytics.LogEvent(name, typed);
}

void SendInAppEvent(const AnalyticEvent& evt) {
  TextParams values;
  for (const auto& [key, param] : evt.GetParams()) {
    if (const auto text = AsText(param)) values.emplace_back(key, *text);
  }
  Log::Info("Push Appsflyer Event: {}, {}", evt.af_name(), evt.GetValue());
  Service<Attribution>().SendEvent(evt.af_name(), values);
}

void ReportRevenue(const Params& params) {
  Attempt("[AppsFlyer] Error in HandleAdRevenueEvent ", [&] {
    // Has no fallback, and neither have the currency and the amount. If one is missing, this
    // throws before anything is sent to attribution.
    const std::string adUnit = TextOf(params, "adunitid");
    const std::string adType = TextOf(params, "ad_type", "unknown");
    const AdRevenue paid{"monetizationNetworkEx", "GoogleAdMob", TextOf(params, "currency"),
                         RevenueOf(params)};
    Service<Attribution>().LogAdRevenue(paid,
                                        {{"ad_unit", adUnit},
                                         {"ad_type", adType},
                                         {"placement", TextOf(params, "placement", "default")},
                                         {"country", EventController::GetCountryCodeFromSystem()},
                                         {"network", TextOf(params, "network", "unknown")},
                                         {"precision", TextOf(params, "precision", "unknown")}});
    Log::Info("[AppsFlyer] logAdRevenue: {} {}, adType: {}, adUnit: {}", paid.revenue,
              paid.currency, adType, adUnit);
  });
  // A second Attempt of its own, so a failure at attribution doesn't keep the payment from the
  // social service.
  Attempt("[FB] Error in HandleAdRevenueEvent ", [&] {
    Service<SocialEvents>().LogAppEvent("AdImpression", static_cast<float>(RevenueOf(params)),
                                        {{"fb_currency", TextOf(params, "currency")}});
  });
}

void LogAttributionNotice(Attribution::Notice notice, const std::string& text) {
  constexpr std::array kTags{"didReceiveConversionData", "didReceiveConversionDataWithError",
                             "onAppOpenAttribution", "onAppOpenAttributionFailure"};
  // The notice's number is the index, so the tags must stay in the order of Attribution::Notice. A
  // number past the fourth tag makes `at` throw.
  Log::Info("{}: {}", kTags.at(static_cast<std::size_t>(notice)), text);
}

}  // namespace

void EventController::PushEvent(const AnalyticEvent& evt) {
  // Without a hub or its analytics this step is passed over, and the event still goes to the other
  // services.
  Analytics* analytics = GameMaster::Instance ? GameMaster::Instance->app : nullptr;
  if (analytics && !Attempt("EEERORR: ", [&] { SendToAnalytics(*analytics, evt); })) return;
  if (const Params params = evt.GetParams(); IsAdRevenueEvent(evt.af_name(), params)) {
    return ReportRevenue(params);
  }
  Attempt("[AppsFlyer] Error in SendEvent ", [&] { SendInAppEvent(evt); });
}

// The name "ad_impression" is enough by itself. Any other event needs "valuemicros", and also
// either "ad" somewhere in its name or both a unit and a currency. So "reward_ad_impression"
// qualifies, while "video_ads_started" has the "ad" but no amount and is sent as an in-app event.
bool EventController::IsAdRevenueEvent(const std::string& eventName, const Params& param) {
  if (eventName == "ad_impression") return true;
  if (!FindParam(param, "valuemicros")) return false;
  return eventName.find("ad") != std::string::npos ||
         (FindParam(param, "adunitid") && FindParam(param, "currency"));
}

std::string EventController::GetCountryCodeFromSystem() {
  const std::string region = Service<Device>().Region();
  return region.empty() ? "US" : region;
}

void AppsFlyerInitObject::OnFirstFrame() {
  auto& attribution = Service<Attribution>();
  attribution.SetDebug(isDebug);
  // The keys and the listener are handed over before Start. Without `getConversionData` the
  // listener is empty.
  attribution.Initialize(devKey, appID,
                         getConversionData ? LogAttributionNotice : Attribution::Listener());
  attribution.SetDebug(isDebug);
  attribution.Start();
}

}  // namespace quindle
