// What the player has earned is kept: a suspend leaves it all in the store, the free-ball bonus
// lasts exactly as long as its countdown, which nothing but a new video sets back, the check-in
// locks no claim for longer than its period, a first clear fills the ruby bank with the stars that
// the level records, and the device and the profile service end on the same profile.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "ads/video_reward.h"
#include "board/board.h"
#include "core/game_controller.h"
#include "core/game_master.h"
#include "core/local_count_down.h"
#include "engine/render/text.h"
#include "engine/ui/controls.h"
#include "menus/daily_mission.h"
#include "menus/daily_reward_page.h"
#include "menus/main_panel.h"
#include "menus/pig_bank.h"
#include "menus/ui_manager.h"
#include "monkey/bad_line.h"
#include "monkey/monkey.h"
#include "monkey/trail.h"
#include "online/profile_data_config.h"
#include "platform/desktop/sqlite.h"
#include "platform/device.h"
#include "platform/local/local_web_service.h"
#include "platform/settings.h"
#include "play/finish_panel.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

using Json = nlohmann::json;

// Real seconds. The menu asks the check-in page four times a second whether a claim is due, which
// reads the last claim again, as a clock that was set back needs; until then, and for the frame
// after, the page still counts from the claim that it read before.
constexpr double kCheckInRereads = 1;

// Seconds: what the arithmetic of a countdown may leave over.
constexpr double kSlack = 1e-6;

// The score of the Classic, Gravity or 100-balls game on the screen, which the screen shows as the
// best when it is higher, and which the game keeps as the best however it is left.
std::optional<int> ScoreOnScreen() {
  const Mode mode = GameMaster::Instance->currentMode;
  if (!UIManager::Instance->IsPlayScene() ||
      (mode != Mode::Classic && mode != Mode::Gravity && mode != Mode::_100Ball)) {
    return std::nullopt;
  }
  return GameController::Instance->Score();
}

int BestOf(const PlayerData& record, Mode mode) {
  if (mode == Mode::Classic) return record.HighScoreClassic;
  return mode == Mode::Gravity ? record.HighScoreGravity : record.HighScore100Ball;
}

// The game on the screen is over, or the player is leaving it: a skin tried for it has had its
// game.
bool IsGameOverOnScreen() {
  if (!UIManager::Instance->IsPlayScene()) return false;
  const PlayUI& ui = *PlayUI::Instance;
  return ui._FinishPanel->IsFinishShown() || ui.IsLeavingGame();
}

// Milliseconds, as the mission stores them.
std::optional<long> TimeMissionPart() {
  const DailyMission* missions = DailyMission::Instance.Get();
  if (!missions || !missions->IsShown()) return std::nullopt;
  for (const auto& item : missions->items) {
    if (item->CurrentQuest().idEvent != EventID::OnOnTime10Minutes) continue;
    return std::lround(std::clamp(item->PartMinute(), 0.0, 1.0) * 60'000);
  }
  return std::nullopt;
}

// The keys of two records whose values differ.
std::string Differences(const std::string& held, const std::string& stored) {
  const Json heldJson = Json::parse(held, nullptr, false);
  const Json storedJson = Json::parse(stored, nullptr, false);
  if (!heldJson.is_object() || !storedJson.is_object())
    return fmt::format("{} and {}", held, stored);
  std::vector<std::string> keys;
  for (const auto& [key, value] : heldJson.items()) {
    if (!storedJson.contains(key) || storedJson[key] != value) {
      keys.push_back(fmt::format("{} is {}, stored {}", key, value.dump(),
                                 storedJson.contains(key) ? storedJson[key].dump() : "nothing"));
    }
  }
  return fmt::format("{}", fmt::join(keys, "; "));
}

// The countdown of the free-ball bonus, while the bonus is on.
const LocalCountDown* BonusCountDown() {
  const GenFollowData* board = GenFollowData::Instance.Get();
  return board && board->IsBonus ? board->bonusCountDown.Get() : nullptr;
}

using KeptPlayer = platform::LocalWebService::Player;

// The profile that waits to be sent is the one on the device, as a download leaves it.
bool IsUnsentShown(const KeptPlayer& shown) {
  const Store& store = DeviceStore();
  if (!store.HasKey(ProfileDataConfig::kUnsentKey)) return false;
  const std::optional<ProfileUser> unsent =
      ProfileUser::FromJson(store.GetString(ProfileDataConfig::kUnsentKey));
  return !unsent || KeptPlayer{.name = unsent->name.empty() ? shown.name : unsent->name,
                               .avatar = unsent->avatar,
                               .frame = unsent->frame} == shown;
}

// What the stand-in profile service has kept of this device, read on the side; nothing when it
// cannot be read just then.
std::optional<std::optional<KeptPlayer>> ServiceRecord(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  try {
    return platform::LocalWebService::KeptPlayer(file, Service<Device>().UniqueId());
  } catch (const platform::DatabaseError&) {
    return std::nullopt;
  }
}

}  // namespace

void Monkey::CheckSuspendKeeps() const {
  // A scene that has run no frame yet is told nothing of the suspend, and has nothing to put away.
  if (Time::FrameCount() == _sceneFrame) return;
  ++_tally.events["suspends seen to keep what was earned"];
  const PlayerData& held = GameMaster::Instance->GetData();
  const std::string stored = DeviceStore().GetString(GameMaster::playerKey);
  if (const std::string json = held.ToJson(); json != stored) {
    throw Finding(fmt::format("a suspended game has not stored its record as it holds it: {}",
                              Differences(json, stored)));
  }
  if (VideoReward::IsRewardOwed()) {
    throw Finding("a suspended game owes the reward of a video that was watched to its end");
  }
  if (const std::optional<int> score = ScoreOnScreen()) {
    const Mode mode = GameMaster::Instance->currentMode;
    if (const int best = BestOf(held, mode); best < *score) {
      throw Finding(fmt::format("a suspended game of {} keeps a best of {}, not the {} shown",
                                PlayUI::LevelName(), best, *score));
    }
  }
  CheckSuspendEndsTrial();
  if (const std::optional<long> part = TimeMissionPart()) {
    const long kept = DeviceStore().GetInt(DailyMission::keyTimeQuest);
    if (kept != *part) {
      throw Finding(fmt::format(
          "a suspended game keeps {} ms of the time mission's minute, not the {} ms counted", kept,
          *part));
    }
  }
}

void Monkey::CheckSuspendEndsTrial() const {
  if (!IsGameOverOnScreen() || !GameMaster::Instance->isGamePlayed) return;
  ++_tally.events["suspends of a game that is over"];
  for (const char* key : {"UseWatchAdsBall", "UseWatchAdseffect"}) {
    if (DeviceStore().GetInt(key) == 1) {
      throw Finding(fmt::format(
          "a suspended game that is over keeps the trial {} for the game after it", key));
    }
  }
}

void Monkey::SuspendForGood() {
  Note("suspend, to be ended");
  _game->Suspend();
  CheckSuspendKeeps();
}

void Monkey::CheckBonusIsItsCountdown() {
  const MainPanel* menu = World::Current().Root().GetInChildren<MainPanel>();
  if (!menu || !menu->_countDown || !menu->_btnBonus) return;
  // The test aid that erases the store takes the countdown's state from under it.
  if (!DeviceStore().HasKey(menu->_countDown->object().Name() + 'd')) return;
  const bool isCounting = !menu->_countDown->Done();
  if (GenFollowData::Instance->IsBonus != isCounting) {
    throw Finding(fmt::format("the free-ball bonus is {} while its countdown is {}",
                              GenFollowData::Instance->IsBonus ? "on" : "off",
                              isCounting ? "running" : "done"));
  }
  if (menu->_btnBonus->interactable == isCounting) {
    throw Finding(fmt::format("the free-ball offer is {} while its countdown is {}",
                              isCounting ? "open" : "locked", isCounting ? "running" : "done"));
  }
}

void Monkey::WatchBonusTime() {
  const LocalCountDown* countDown = BonusCountDown();
  if (!countDown) return _bonusLeft.reset();
  const double left = countDown->TimeCount;
  if (_bonusLeft && left > *_bonusLeft + kSlack) {
    throw Finding(fmt::format(
        "the free-ball bonus has {:.2f} s left, after {:.2f} s, with no video in between", left,
        *_bonusLeft));
  }
  _bonusLeft = left;
}

bool Monkey::SuspendAtTheBonusEnd() {
  const LocalCountDown* countDown = BonusCountDown();
  if (!countDown || countDown->Done()) return false;
  const double away = std::max(countDown->TimeCount - _dice.Float(0.2f, 2.5f), 0.0);
  Note(fmt::format("suspend for {:.2f} s, near the end of the free-ball bonus", away));
  ++_tally.events["suspends near the end of the free-ball bonus"];
  _game->Suspend();
  CheckSuspendKeeps();
  _game->MoveClock(away);
  _game->Resume();
  for (int more = _dice.Int(1, 3); more > 0; --more) {
    Pass(_dice.OneOf({0.0, 0.1, 0.4}));
    const double again = _dice.OneOf({0.0, 0.3, 1.0});
    Note(fmt::format("suspend for {:.1f} s", again));
    _game->Suspend();
    _game->MoveClock(again);
    _game->Resume();
  }
  return true;
}

void Monkey::CheckCheckInLock() const {
  const DailyRewardPage* page =
      UIManager::Instance ? UIManager::Instance->_dailyPage.Get() : nullptr;
  if (!page || !page->object().ActiveInHierarchy() || !page->_btnget) return;
  if (Time::Now(Clock::Real) - _clockSetBackAt < kCheckInRereads) return;
  const Text* label = page->_btnget->object().GetInChildren<Text>();
  int hours = 0, minutes = 0, seconds = 0;
  char end = 0;
  if (!label ||
      std::sscanf(label->GetText().c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &end) != 3) {
    return;
  }
  ++_tally.events["check-in locks read"];
  const bool isTwelveHours =
      UpdateTaskController::Instance && UpdateTaskController::Instance->IsDailyRewardPerHour;
  const int period = isTwelveHours ? 12 * 3600 : 24 * 3600;
  if (hours * 3600 + minutes * 60 + seconds > period) {
    throw Finding(fmt::format("the check-in is locked for {} with a period of {} hours",
                              label->GetText(), period / 3600));
  }
}

void Monkey::CheckProfileIsTheService() const {
  // Damaged answers may make the device take a refusal for a success, and another host is not one
  // that the monkey can read.
  if (damagedAnswerPercent > 0 || !Service<Settings>().String("profile_url").empty()) return;
  const Store& store = DeviceStore();
  if (!BadLine::HasAnsweredAll() || !store.HasKey(ProfileDataConfig::kNameKey) ||
      store.GetInt(ProfileDataConfig::kUnpostedKey) != 0) {
    return;
  }
  const KeptPlayer shown{.name = store.GetString(ProfileDataConfig::kNameKey),
                         .avatar = store.GetInt(ProfileDataConfig::kAvatarKey),
                         .frame = store.GetInt(ProfileDataConfig::kFrameKey)};
  // A choice that was refused or not yet sent waits to be sent again, and until then the device
  // shows what the service took last. Only after a download does the device show what the service
  // is still to be told.
  if (IsUnsentShown(shown)) return;
  // A choice that was sent before a restart or a reload, and whose answer the game never had, may
  // have been taken: the device cannot know it until the choice that waits is taken in turn.
  if (_profileAnswerLost && store.HasKey(ProfileDataConfig::kUnsentKey)) {
    ++_tally.events["profiles left uncompared while a lost answer may have been taken"];
    return;
  }
  const auto record = ServiceRecord(_options.dataFolder / platform::LocalWebService::kDatabaseFile);
  if (!record) return;
  ++_tally.events["profiles compared with the service"];
  if (store.HasKey(ProfileDataConfig::kUnsentKey)) {
    ++_tally.events["profiles compared with the service with a choice unsent"];
  }
  if (!*record) throw Finding("the profile service has no record of a player that it accepted");
  if (**record != shown) {
    throw Finding(fmt::format(
        "the device shows the profile {} with avatar {} and frame {}, the service {}, {} and {}",
        shown.name, shown.avatar, shown.frame, (*record)->name, (*record)->avatar,
        (*record)->frame));
  }
}

void Monkey::CheckBankFill(const PlayerData& before, const PlayerData& after) const {
  const int level = before.GetLevel();
  const int rubies = after.PigBankRubies - before.PigBankRubies;
  if (rubies <= 0 || after.GetLevel() != level + 1 || !PigBank::Instance) return;
  ++_tally.events["ruby bank fills"];
  const int stars = after.Stars[level];
  const int due = std::min(PigBank::CalRubies(level, stars),
                           PigBank::Instance->maxRubies - before.PigBankRubies);
  if (rubies != due) {
    throw Finding(
        fmt::format("the first clear of level {} with {} stars fills the ruby bank with {}, not {}",
                    level + 1, stars, rubies, due));
  }
}

}  // namespace quindle
