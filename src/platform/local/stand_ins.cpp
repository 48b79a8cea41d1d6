/*
 * Builds the local services from the settings and from files in the data folder, and provides most
 * of them under their interfaces, so that callers need not know which kind they have. The order
 * matters where one service is built from another.
 */
#include "platform/local/stand_ins.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/local/default_web_hosts.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_reminders.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_sign_in.h"
#include "platform/local/local_web_service.h"
#include "platform/settings.h"

namespace platform {

void ProvideStandIns(const Settings& settings, const std::filesystem::path& dataFolder) {
  using std::make_shared;
  engine::World& world = engine::World::Current();

  world.Provide<AdClient>(make_shared<LocalAds>(settings));
  world.Provide<Consent>(
      make_shared<LocalConsent>(dataFolder / "ad_consent", settings.Bool("consent_required")));

  // Provided under its own type and before the next three, which are all built on this one event
  // file.
  EventFile& events = world.Provide(make_shared<EventFile>(dataFolder / "analytics.jsonl"));
  world.Provide<Analytics>(make_shared<LocalAnalytics>(events));
  world.Provide<Attribution>(make_shared<LocalAttribution>(events));
  world.Provide<SocialEvents>(make_shared<LocalSocialEvents>(events));

  world.Provide<RemoteConfig>(make_shared<LocalRemoteConfig>(dataFolder / "remote_config.json"));
  world.Provide<Reminders>(make_shared<LocalReminders>());

  // Asks the Device service for its id at once, so that service must be available before this
  // function is called.
  world.Provide<SignIn>(make_shared<LocalSignIn>(settings, engine::Service<Device>().UniqueId()));
  world.Provide<WebHosts>(
      make_shared<DefaultWebHosts>(settings, dataFolder / LocalWebService::kDatabaseFile));
}

}  // namespace platform
