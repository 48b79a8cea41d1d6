/*
 * Finds out by ping whether the game is online. A repeating check starts a ping, OnUpdate polls it
 * each frame until it answers or two seconds pass, and Report stores the result and announces a
 * change.
 */
#include "core/internet_checker.h"

#include <stdexcept>

#include "core/event_bus.h"
#include "engine/log.h"
#include "engine/world.h"

namespace quindle {
namespace {

// Seconds of game time.
constexpr double waitingTime = 2;
constexpr float kFirstCheck = 0.1f;
constexpr float kCheckPeriod = 5;

}  // namespace

void InternetChecker::OnFirstFrame() {
  try {
    pingAddress = Service<Network>().Resolve(pingAddress);
  } catch (const std::runtime_error& error) {
    Log::Problem("{}", error.what());
    pingAddress.clear();
  }
  InvokeRepeating("CheckInternetConnection", kFirstCheck, kCheckPeriod,
                  [this] { CheckInternetConnection(); });
}

void InternetChecker::CheckInternetConnection() {
  Network& network = Service<Network>();
  if (network.Reach() != Reachability::LocalNetwork) return Report(false);
  ping = network.StartPing(pingAddress);
  pingStartTime = Time::Now();
}

void InternetChecker::OnUpdate() {
  if (!ping) return;
  const std::optional<int> replyTime = ping->Poll();
  if (!replyTime && Time::Now() - pingStartTime < waitingTime) return;
  ping.reset();
  // A timeout and a negative reply both count as no answer, while a reply of 0 is a good one.
  Report(replyTime && *replyTime >= 0);
}

void InternetChecker::Report(bool isAvailable) {
  // Stored before anyone is told, so listeners that ask IsHasWifi already get the new value.
  const std::optional<bool> before = std::exchange(_status, isAvailable);
  if (!before || *before == isAvailable) return;
  EventDispatcherExtension::PostEvent(EventID::OnInternetChange, isAvailable);
  if (isAvailable && actionWhenHasWifi) actionWhenHasWifi();
}

}  // namespace quindle
