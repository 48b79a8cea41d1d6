#include "online/cloud_save.h"

#include <algorithm>
#include <array>

#include "core/game_master.h"
#include "core/messages.h"
#include "engine/json_depth.h"
#include "engine/log.h"
#include "engine/world.h"
#include "menus/battle_pass.h"
#include "menus/daily_mission.h"
#include "menus/daily_reward_page.h"
#include "menus/quest.h"
#include "menus/setting.h"
#include "online/profile_data_config.h"
#include "online/web_request.h"
#include "platform/sign_in.h"
#include "platform/store.h"

namespace quindle {
namespace {

constexpr std::array listStringKey{
    "NotificationDay", "Player",     "data",      "current_version", "name",
    "listquestdaily",  "BattlePass", "TickDaily", "TickVideoDaily",  Setting::kRedeemedCodesKey};
constexpr std::array listIntKey{"userPlayAlbum",
                                "DayVip",
                                "avatar",
                                "frame",
                                "NewItem",
                                "questdaily",
                                "IndexDaily",
                                "Daily",
                                "VideoDaily",
                                "popupUnlockInteresttrip",
                                "GoldenAimLevel",
                                "View3D",
                                "timeWatchRevive",
                                "revive",
                                "OpenRate",
                                "newInterest",
                                "newLeaderboard",
                                "UseWatchAdsBall",
                                "timeWatch",
                                "shop",
                                "UseWatchAdseffect",
                                "Sound"};
// Each stands for all keys made of it and a number.
constexpr std::array listKeyCount{"Chest", "StarReward", "FirstEffect_", "chestxmas"};

// A snapshot that holds this key replaces each family below whole, since what it lacks had not
// been written when it was taken: what was paid after it can be paid once more, and what was paid
// before stays paid. An older snapshot lacks the key and loads as it always did.
constexpr const char* kWholeFamiliesKey = "wholeFamilies";
// The check-in with its ticks, the battle pass's claims, the day's ruby videos in the shop and in
// play, the price that the next new item costs, and the chests by their numbers. The gift codes are
// a family too.
constexpr std::array wholeKeys{"IndexDaily",     "Daily",           "TickDaily", "VideoDaily",
                               "TickVideoDaily", "BattlePass",      "shop",      "timeWatch",
                               "revive",         "timeWatchRevive", "NewItem"};
constexpr std::array wholePrefixes{"Chest", "chestxmas"};

// When the check-in's gift and its video were last claimed.
constexpr std::array kClaimTimeKeys{"TickDaily", "TickVideoDaily"};

// Outlives the scene that downloaded it.
struct Downloaded {
  std::optional<SaveCloudClass> snapshot;
};

template <class T>
void CopyIfStored(const std::string& key, std::vector<std::pair<std::string, T>>& list) {
  const StoreEntries& entries = DeviceStore().Entries();
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  if (const T* value = std::get_if<T>(&found->second)) list.emplace_back(key, *value);
}

// In the order of their numbers.
std::vector<std::string> CountedKeys(std::string_view prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : DeviceStore().Entries()) {
    if (key.size() > prefix.size() && key.starts_with(prefix) &&
        key.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
      keys.push_back(key);
    }
  }
  std::ranges::stable_sort(keys, {}, &std::string::size);
  return keys;
}

SaveCloudClass TakeSnapshot() {
  SaveCloudClass snapshot{.id = Service<SignIn>().PlayerId()};
  for (const char* key : listStringKey) CopyIfStored(key, snapshot.listString);
  for (const char* key : listIntKey) CopyIfStored(key, snapshot.listInt);
  for (const char* prefix : listKeyCount) {
    for (const std::string& key : CountedKeys(prefix)) CopyIfStored(key, snapshot.listInt);
  }
  snapshot.listInt.emplace_back(kWholeFamiliesKey, 1);
  return snapshot;
}

// Only a key that holds what a redemption writes goes with the record.
bool IsCodeKey(const std::string& code) {
  const StoreEntries& entries = DeviceStore().Entries();
  const auto found = entries.find(code);
  return found != entries.end() && found->second == StoreValue(1);
}

void DeleteWholeFamilies() {
  Store& store = DeviceStore();
  for (const char* key : wholeKeys) store.DeleteKey(key);
  for (const char* prefix : wholePrefixes) {
    for (const std::string& key : CountedKeys(prefix)) store.DeleteKey(key);
  }
  for (const std::string& code : Setting::RedeemedCodes()) {
    if (IsCodeKey(code)) store.DeleteKey(code);
  }
  store.DeleteKey(Setting::kRedeemedCodesKey);
}

// Nothing, unless the game could play on from every key in it.
std::optional<SaveCloudClass> SoundSnapshotIn(const std::optional<SendSaveCloud>& envelope) {
  if (!envelope || !envelope->data) return std::nullopt;
  std::optional<SaveCloudClass> snapshot = SaveCloudClass::FromJson(*envelope->data);
  if (!snapshot) return std::nullopt;
  for (const auto& [key, text] : snapshot->listString) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    if (key == GameMaster::playerKey && (text.empty() || !PlayerData::FromJson(text))) {
      return std::nullopt;
    }
    if (key == BattlePassConfig::BPKey && !BattlePassData::CanRead(text)) return std::nullopt;
    if (key == DailyMission::keyListQuest && !Quest::CanRead(text)) return std::nullopt;
    if (std::ranges::count(kClaimTimeKeys, key) && !DailyRewardPage::IsClaimTime(text)) {
      return std::nullopt;
    }
  }
  for (const auto& [key, number] : snapshot->listInt) {
    if (std::ranges::find(listStringKey, key) != listStringKey.end()) return std::nullopt;
  }
  return snapshot;
}

WebRequest Post(std::string_view path, std::optional<std::string> data) {
  const WebHost host = Service<WebHosts>().Cloud();
  const SendSaveCloud envelope{.id = Service<SignIn>().PlayerId(), .data = std::move(data)};
  return {"POST", host, path, envelope.ToJson(), host.SignCloud(envelope.deviceId, envelope.id)};
}

}  // namespace

void CloudSave::CloudUpload() {
  std::string snapshot = TakeSnapshot().ToJson();
  Log::Info("{}", snapshot);
  StartRoutine(PostSaveCloud(std::move(snapshot)));
}

Routine CloudSave::PostSaveCloud(std::string snapshot) {
  co_await Until(IsOnline);
  loading->SetActive(true);
  const WebRequest request = Post("", std::move(snapshot));
  co_await request.Answered();
  // A service may answer with what it was sent.
  if (request.Succeeded(SoundSnapshotIn(SendSaveCloud::FromJson(request.Body())).has_value())) {
    PopupErrorConnection::Instance->Open("You uploaded!", "Complete");
  }
  loading->SetActive(false);
}

void CloudSave::CloudDownload() {
  Log::Info("Cloud Download");
  loading->SetActive(true);
  StartRoutine(FetchSnapshot());
}

Routine CloudSave::FetchSnapshot() {
  const WebRequest request = Post("download", std::nullopt);
  co_await request.Answered();
  loading->SetActive(false);

  const std::optional<SendSaveCloud> envelope = SendSaveCloud::FromJson(request.Body());
  std::optional<SaveCloudClass> snapshot = SoundSnapshotIn(envelope);
  if (!request.Succeeded(snapshot.has_value())) co_return;
  const bool holdsNothing =
      request.Body().empty() || (envelope && envelope->data.value_or("").empty());
  if (snapshot) {
    SaveDataToMobile(*std::move(snapshot));
  } else if (!holdsNothing) {
    ShowUnreadableAnswer();
  }
}

void CloudSave::Cancel() {
  StopAllRoutines();
  loading->SetActive(false);
}

void CloudSave::SaveDataToMobile(SaveCloudClass snapshot) {
  Service<Downloaded>().snapshot = std::move(snapshot);
  World::Current().ReloadScene();
}

void CloudSave::WriteDownloadedKeys() {
  const std::optional<SaveCloudClass> snapshot = std::exchange(Service<Downloaded>().snapshot, {});
  if (!snapshot) return;
  const auto isMarker = [](const auto& pair) { return pair.first == kWholeFamiliesKey; };
  if (std::ranges::any_of(snapshot->listInt, isMarker)) DeleteWholeFamilies();
  for (const auto& [key, text] : snapshot->listString) DeviceStore().SetString(key, text);
  for (const auto& pair : snapshot->listInt) {
    if (!isMarker(pair)) DeviceStore().SetInt(pair.first, pair.second);
  }
  // Being there is what marks a code used.
  for (const std::string& code : Setting::RedeemedCodes()) {
    if (!DeviceStore().HasKey(code)) DeviceStore().SetInt(code, 1);
  }
  ProfileDataConfig::SendShownProfile();
}

}  // namespace quindle
