/*
 * Brings up the services around the game in two steps. OnCreate starts analytics, social events,
 * saved data and reminders; OnFirstFrame sets up ads, button sounds and pending notices, which
 * need other components to exist. Several parts finish later through callbacks or routines: remote
 * values load once the dependency check succeeds, and ReloadAds runs when the connection returns.
 */
#include <fmt/format.h>

#include <array>
#include <utility>

#include "ads/banner_ads.h"
#include "ads/intertitial_ads.h"
#include "ads/native_ads.h"
#include "ads/video_reward.h"
#include "core/game_master.h"
#include "core/internet_checker.h"
#include "core/messages.h"
#include "core/remote_values.h"
#include "core/sound_controller.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/ui_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/reminders.h"
#include "platform/store.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

void ActivateSocialApp() {
  auto& social = Service<SocialEvents>();
  // Also reached as the callback of Initialize, which may have ended without success.
  if (!social.IsInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
  social.ActivateApp();
}

void StartSocialEvents() {
  auto& social = Service<SocialEvents>();
  social.IsInitialized() ? social.ActivateApp() : social.Initialize(ActivateSocialApp);
}

void HandleDependencies(GameMaster& hub, const std::string& problem) {
  // An empty text means success. Otherwise the hub gets no analytics app here and remote values
  // are not loaded.
  if (!problem.empty()) {
    return Log::Error("Could not resolve all Firebase dependencies: {}", problem);
  }
  hub.app = &Service<Analytics>();
  hub.app->onMessagingToken.Add(
      &hub, [](const std::string& token) { Service<Attribution>().SetUninstallToken(token); });
  LoadRemoteValues(hub);
}

// Two a day, for the week that starts tomorrow.
void ScheduleReminders() {
  auto& reminders = Service<Reminders>();
  reminders.Initialize();
  const DateTime now = DateTime::Now();
  DeviceStore().SetString("NotificationDay", now.ToString());

  std::array messages{"Relax your self with Quindle", "Only 5% player can pass 100 levels ",
                      "Come to get FREE Ruby",
                      "The first 1000 players will get 10 more balls in the game"};
  // A shuffle that stops after three draws: the first picks from places 0 to 3, the second from 1
  // to 3, the third from 2 to 3. The three are therefore distinct, and the fourth message goes
  // unused.
  for (std::size_t drawn = 0; drawn < 3; ++drawn) {
    std::swap(messages[drawn], messages[drawn + CosmeticRandom().Index(messages.size() - drawn)]);
  }

  // Indexes into the three drawn messages, so none may exceed 2. The first is shown on five days,
  // the second on day 3 and the third on day 5.
  constexpr std::array<std::size_t, 7> kMessageOfDay{0, 0, 1, 0, 2, 0, 0};
  for (const int hour : {20, 9}) {
    for (int day = 1; const std::size_t message : kMessageOfDay) {
      // Seconds from now to the given hour of that day. At 22:00, tomorrow's midnight is 7200
      // away, and the 9 o'clock reminder adds 32400, giving 39600.
      const double delay = now.Date().AddDays(day++).SecondsSince(now) + hour * 3600;
      reminders.Schedule({"Quindle", messages[message], delay, "icon_0", "icon_1", "come_back"});
    }
  }
}

Routine ScheduleRemindersWhenReady() {
  co_await Until([] { return Localization::IsReady(); });
  ScheduleReminders();
}

void LogAdapters(const std::vector<AdapterState>& adapters) {
  for (const AdapterState& adapter : adapters) {
    adapter.isReady ? Log::Info("Adapter: {} is initialized.", adapter.name)
                    : Log::Error("Adapter: {} not ready.", adapter.name);
  }
}

void ReloadAds() {
  VideoReward::RequestRewardBasedVideo();
  // Removing ads does not remove rewarded videos, so they are requested before this check. InitAds
  // keeps the same order.
  if (GameMaster::Instance->IsRemoveAds()) return;
  NativeAdmob::LoadNativeAd();
  IntertitialAds::LoadAd();
  // The panel state is asked only on the play scene. A banner is wanted during actual play and is
  // turned off everywhere else.
  const bool isPlaying = UIManager::Instance->IsPlayScene() &&
                         PlayUI::Instance->currentState() == StatePlayPanel::Play;
  isPlaying ? BannerAds::RequestBanner() : BannerAds::DisableBanner();
}

void Tell(const std::string& text) { PopupErrorConnection::Instance->Open(text, "Notification"); }

// Once for each time that saving stops working.
Routine TellWhileSavingFails() {
  for (;;) {
    co_await Until([] { return DeviceStore().IsFailing(); });
    Tell(Localization::Get("menu.cannot_save"));
    // Without this second wait the loop would find the store still failing and repeat the message
    // at once.
    co_await While([] { return DeviceStore().IsFailing(); });
  }
}

}  // namespace

void GameMaster::OnCreate() {
  Log::SetEnabled(logEnabled);
  Instance = this;
  tween::SetCapacity(500, 50);
  World::Current().targetFrameRate = 60;
  StartSocialEvents();
  Service<Analytics>().CheckDependencies(
      {this, [this](const std::string& problem) { HandleDependencies(*this, problem); }});
  LoadData();
  StartRoutine(ScheduleRemindersWhenReady());
}

void GameMaster::OnFirstFrame() {
  InitAds();
  // The checker takes its first result silently, so this does not run for a connection that is
  // there from the start. InitAds covers that case.
  InternetChecker::Instance->actionWhenHasWifi = ReloadAds;
  // Reaches the buttons found in the tree at this moment; one added later gets no click sound from
  // here.
  for (Button* button : World::Current().Root().GetAllInChildren<Button>()) {
    button->onClick.Add(this, [] { SoundController::Instance->Play(KeySound::Button); });
  }
  CheckVip();
  // Once the menu has taken the screen, since no message is shown over play.
  const auto tellSoon = [this](std::string text) {
    // On the real clock, so the delay does not depend on the game's time scale.
    Invoke(
        0.5f, [text = std::move(text)] { Tell(text); }, Clock::Real);
  };
  // Taking the notice also clears it, so it is told once.
  if (const char* notice = std::exchange(_recordNotice, nullptr)) {
    tellSoon(Localization::Get(notice));
  }
  if (const std::string keptAs = DeviceStore().TakeSetAsideAs(); !keptAs.empty()) {
    // The format comes from a translation and cannot be checked at compile time. fmt throws here
    // if its placeholders are malformed.
    tellSoon(fmt::format(fmt::runtime(Localization::Get("menu.store_set_aside")), keptAs));
  }
  StartRoutine(TellWhileSavingFails());
  Log::Info("This system is in ....... {}", Service<Device>().Language());
}

void GameMaster::InitAds() {
  Service<AdClient>().Initialize(LogAdapters);
  VideoReward::Preload();
  if (IsRemoveAds()) return;
  NativeAdmob::Preload();
  IntertitialAds::Preload();
  BannerAds::Preload();
}

void GameMaster::CheckVip() {
  if (IsVipRewardDue()) UIManager::Instance->OpenReward();
}

}  // namespace quindle
