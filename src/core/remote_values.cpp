/*
 * Runs the start-up chain for remote values: set defaults, fetch, check the fetch status,
 * activate, apply. Each step is started from the completion callback of the one before, and each
 * callback is handed over together with the hub. ApplyValues is reached only with status Success;
 * it then fills hub fields and device store keys and may open popups. IsNewerVersion stands apart
 * from the chain and decides whether the update popup is shown.
 */
#include "core/remote_values.h"

#include <algorithm>

#include "core/game_master.h"
#include "core/messages.h"
#include "engine/log.h"
#include "engine/render/text.h"
#include "engine/world.h"
#include "menus/ui_manager.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "platform/store.h"

namespace quindle {
namespace {

// Real seconds.
constexpr float kCustomMessageDelay = 2;

// Takes the first number off a version, and answers its digits without leading zeros.
std::string_view TakeNumber(std::string_view& version) {
  const std::string_view digits = version.substr(0, version.find('.'));
  // The last number has no dot after it, hence the cap on what is removed. "007.2" yields "7" and
  // leaves "2". Both "0" and an exhausted version yield an empty text, which makes 1.2 equal to
  // 1.2.0.
  version.remove_prefix(std::min(digits.size() + 1, version.size()));
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// The message is for the start of a run, so the scene that a cloud download loads again shows it no
// more.
struct CustomMessage {
  bool isShown = false;
};

// "1", any separator, then the message.
void ScheduleCustomMessage(GameMaster& hub, const std::string& value) {
  // Decoded to code points so that a separator of several bytes still counts as one letter: "1|Hi"
  // leaves "Hi". A lone "1" is too short to be due.
  const std::u32string letters = DecodeUtf8(value);
  const bool isDue = letters.size() >= 2 && letters.front() == U'1';
  Log::Info("popup_custom: {}", value);
  Log::Info("show popup_custom: {}", isDue);
  if (!isDue || Service<CustomMessage>().isShown) return;
  // The closure owns its copy of the message, since `value` is gone when the delay ends. The mark
  // is set on opening, not on scheduling.
  const auto open = [message = EncodeUtf8(letters.substr(2))] {
    Service<CustomMessage>().isShown = true;
    PopupErrorConnection::Instance->Open(message, "Notification");
  };
  hub.Invoke(kCustomMessageDelay, open, Clock::Real);
}

void ApplyValues(GameMaster& hub) {
  const auto& remote = Service<RemoteConfig>();
  Log::Info("Remote data loaded and ready (last fetch time {}).",
            remote.LastFetch().fetchTime.ToString());
  DeviceStore().SetString("data", remote.GetString("popup_rate"));

  const std::string version = remote.GetString("current_version");
  DeviceStore().SetString("current_version", version);
  Log::Info("currentVersion: {}", version);
  Log::Info("{}", version);

  const std::string pacing = remote.GetString("Ads_08092021");
  Log::Info("Ads_08092021: {}", pacing);
  // Only the exact text "1" makes this false; an empty value makes it true.
  hub.Ads_08092021 = pacing != "1";

  ScheduleCustomMessage(hub, remote.GetString("popup_custom"));
  hub.interAdsConfig = InterAdsConfig::Parse(remote.GetString("inter_ads_config"));

  if (IsNewerVersion(version, Service<Device>().ApplicationVersion())) {
    UIManager::Instance->UpdatePopup->SetActive(true);
  }
}

// The token is a secret.
void LogInstallationToken(const std::optional<std::string>& token) {
  if (token) Log::Info("Installations token ********");
}

void HandleFetched(GameMaster& hub, FetchEnd end) {
  // How the fetch ended only chooses the log line. What happens next depends on the status in
  // LastFetch.
  Log::Info("{}", end == FetchEnd::Canceled  ? "Fetch canceled."
                  : end == FetchEnd::Faulted ? "Fetch encountered an error."
                                             : "Fetch completed successfully!");
  Service<Analytics>().RequestInstallationToken({&hub, LogInstallationToken});

  auto& remote = Service<RemoteConfig>();
  switch (const FetchInfo info = remote.LastFetch(); info.status) {
    case FetchInfo::Status::Pending: return Log::Info("Latest Fetch call still pending.");
    case FetchInfo::Status::Throttled:
      return Log::Info("Fetch throttled until {}", info.throttleEnd.ToString());
    case FetchInfo::Status::Error: return Log::Info("Fetch failed for unknown reason");
    case FetchInfo::Status::Success: return remote.Activate({&hub, [&hub] { ApplyValues(hub); }});
  }
}

void Fetch(GameMaster& hub) {
  Log::Info("Fetching data...");
  Service<RemoteConfig>().Fetch(0, {&hub, [&hub](FetchEnd end) { HandleFetched(hub, end); }});
}

}  // namespace

void LoadRemoteValues(GameMaster& hub) {
  Service<RemoteConfig>().SetDefaults({}, {&hub, [&hub] { Fetch(hub); }});
}

bool IsNewerVersion(std::string_view candidate, std::string_view installed) {
  for (const std::string_view version : {candidate, installed}) {
    // One other character in either version, as in "1.2-beta", makes the answer false, so no
    // update popup is shown for it.
    if (version.empty() || version.find_first_not_of("0123456789.") != version.npos) return false;
  }
  // The numbers stay text, so no length overflows.
  while (!candidate.empty() || !installed.empty()) {
    const std::string_view theirs = TakeNumber(candidate), ours = TakeNumber(installed);
    // The first difference decides. Without leading zeros the longer number is the larger, so the
    // length is compared before the text: for 1.10 against 1.9, (2, "10") beats (1, "9").
    if (theirs != ours) return std::pair(theirs.size(), theirs) > std::pair(ours.size(), ours);
  }
  return false;
}

}  // namespace quindle
