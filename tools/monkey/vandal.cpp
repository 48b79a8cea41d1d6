#include "monkey/vandal.h"

#include <fmt/core.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board/map_loaders.h"
#include "core/game_master.h"
#include "engine/assets.h"
#include "engine/json_depth.h"
#include "engine/world.h"
#include "menus/battle_pass.h"
#include "menus/daily_mission.h"
#include "monkey/mutation.h"
#include "monkey/trail.h"
#include "platform/desktop/sqlite_store.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

// Whatever a save holds is damaged. These are the keys that play seldom gets to write.
const StoreEntries& RareEntries() {
  static const StoreEntries entries = [] {
    StoreEntries made{{"BattlePass", R"({"BattlePass":[{"freeClaim":true,"premiumClaim":false}]})"},
                      {"BonusCountDownl", "2026-03-01T12:00:00"}};
    for (const char* key : {"TickDaily", "TickVideoDaily", "last_time_use_heart"})
      made[key] = "639079632000000000";
    for (const char* key : {"BonusCountDownc",
                            "BonusCountDownd",
                            "Chest0",
                            "chestxmas0",
                            "Daily",
                            "DayVip",
                            "FirstEffect_0",
                            "frame",
                            "avatar",
                            "GoldenAimLevel",
                            "heart",
                            "IndexDaily",
                            "newInterest",
                            "NewItem",
                            "newLeaderboard",
                            "OpenRate",
                            "popupUnlockInteresttrip",
                            "popupUnlockRescueMode",
                            "rescue_level",
                            "revive",
                            "shop",
                            "Sound",
                            "StarReward0",
                            "timeWatch",
                            "timeWatchRevive",
                            "userPlayAlbum",
                            "UseWatchAdsBall",
                            "UseWatchAdseffect",
                            "VideoDaily",
                            "View3D"}) {
      made[key] = 1;
    }
    return made;
  }();
  return entries;
}

// A count that is kept for a day is read only on that day.
constexpr std::array kDayKeys{"questdaily", "revive", "shop"};

using Json = nlohmann::ordered_json;

// The list that a stored text holds, under `member` of an object or, when that is empty, at the
// top; none when it holds no such list.
Json::array_t ParsedList(const std::string& text, const std::string& member) {
  if (IsNestedTooDeep(text)) return {};
  const Json document = Json::parse(text, nullptr, false);
  const Json* list = &document;
  if (!member.empty()) {
    if (!document.is_object() || !document.contains(member)) return {};
    list = &document[member];
  }
  return list->is_array() ? list->get<Json::array_t>() : Json::array_t{};
}

bool IsTrue(const Json& entry, const char* member) {
  if (!entry.is_object()) return false;
  const auto found = entry.find(member);
  return found != entry.end() && found->is_boolean() && found->get<bool>();
}

bool IsWholeNumber(const Json& entry, const char* member, double lowest) {
  const auto found = entry.find(member);
  return found != entry.end() && found->is_number_integer() && found->get<double>() >= lowest &&
         found->get<double>() <= std::numeric_limits<int>::max();
}

// A mission with every member that the game writes, each of its type and range.
bool IsWrittenMission(const Json& entry) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  if (!entry.is_object()) return false;
  const auto info = entry.find("info");
  const auto isGet = entry.find("isGet");
  return info != entry.end() && info->is_string() && isGet != entry.end() && isGet->is_boolean() &&
         IsWholeNumber(entry, "currentProcess", kLowest) &&
         IsWholeNumber(entry, "totalProcess", 1) && IsWholeNumber(entry, "valueReward", 0) &&
         IsWholeNumber(entry, "idEvent", kLowest);
}

std::string Printed(const StoreValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

void Vandal::Play(long inputs) {
  const long end = _tally.inputs + inputs;
  _monkey.damagedAnswerPercent = 60;
  _monkey.drawnPercent = 8;
  _monkey.mayRecall = true;
  _monkey.Play(50);
  _monkey.beforeStart = [this](Options& options) {
    _folder = options.dataFolder;
    DamageSave(options);
    DamageRemoteValues(_folder / "remote_config.json");
  };
  _monkey.afterStart = [this] {
    CheckRecordIsKept();
    CheckClaimsAreKept();
  };
  while (_tally.inputs < end) {
    _monkey.Restart();
    _monkey.favourites = _dice.OneOf<std::vector<std::string_view>>({{},
                                                                     {},
                                                                     {"OpenSettings", "Cloud"},
                                                                     {"OpenSettings", "GiftCode"},
                                                                     {"Leaderboard", "Profile"}});
    _monkey.Play(120);
    if (_dice.Percent(50)) continue;
    _monkey.CheckMenuIsReachable();
    StartDamagedMap();
    _monkey.CheckPlayGoesOn();
    _monkey.Play(30);
  }
  _monkey.beforeStart = {};
  _monkey.afterStart = {};
}

void Vandal::DamageSave(Options& options) {
  const StoreEntries stored = SqliteStore(_folder / "store.db").ReadAll();
  StoreEntries entries = stored;
  entries.insert(RareEntries().begin(), RareEntries().end());
  // Or the wrecks that the game keeps would pile up.
  std::erase_if(entries,
                [](const auto& entry) { return entry.first.starts_with("PlayerDamaged"); });
  // A record that was given up is a new player's, who cannot reach most screens.
  if (_dice.Percent(50))
    entries[GameMaster::playerKey] = options.store[GameMaster::playerKey] = DrawRichRecord(_dice);
  if (_dice.Percent(50)) {
    for (const char* key : kDayKeys) options.store[key] = options.now->DayOfYear();
  }

  for (const auto& [key, value] : entries) {
    const auto* text = std::get_if<std::string>(&value);
    const bool isDocument = text && (text->starts_with('{') || text->starts_with('['));
    if (!_dice.Percent(isDocument ? 60 : 15)) continue;
    const StoreValue& damaged = options.store[key] = MutatedValue(value, _dice);
    Trail::Add(fmt::format("the store's {} becomes {}", key, Printed(damaged)));
    _tally.damagedKeys.insert(WithoutNumbers(key));
    ++_tally.events["damaged store values"];
  }
  // The options are written over the store, and the rare entries only as they are damaged.
  const auto started = [&](const std::string& key) -> const StoreValue* {
    const StoreEntries& first = options.store.contains(key) ? options.store : stored;
    const auto found = first.find(key);
    return found == first.end() ? nullptr : &found->second;
  };
  const auto text = [&](const std::string& key) {
    const StoreValue* value = started(key);
    const auto* held = value ? std::get_if<std::string>(value) : nullptr;
    return held ? *held : "";
  };
  _startRecord = text(GameMaster::playerKey);
  _startBattlePass = text(BattlePassConfig::BPKey);
  _startMissions = text(DailyMission::keyListQuest);
  const StoreValue* day = started(DailyMission::keyQuest);
  const auto* dayNumber = day ? std::get_if<int>(day) : nullptr;
  _startMissionDay = dayNumber ? std::optional(*dayNumber) : std::nullopt;
}

void Vandal::DamageRemoteValues(const std::filesystem::path& file) {
  if (_remoteValues.empty())
    _remoteValues = (std::stringstream() << std::ifstream(file).rdbuf()).str();
  const std::string damaged = MutatedText(_remoteValues, _dice);
  Trail::Add("the remote values become " + damaged);
  std::ofstream(file) << damaged;
  ++_tally.events["damaged remote files"];
}

// A record that is still a JSON object keeps what of it can be read: its rubies at least, which
// nothing at start-up takes away.
void Vandal::CheckRecordIsKept() const {
  if (IsNestedTooDeep(_startRecord)) return;
  const auto record = nlohmann::json::parse(_startRecord, nullptr, false);
  if (!record.is_object()) return;
  const auto rubies = record.find("Gem");
  if (rubies == record.end() || !rubies->is_number_integer()) return;
  const auto stored = rubies->get<std::int64_t>();
  if (stored > std::numeric_limits<int>::max() || stored < std::numeric_limits<int>::min()) return;
  if (GameMaster::Instance->Gem() < stored) {
    throw Finding(fmt::format("the game started with {} rubies of a record that holds {}",
                              GameMaster::Instance->Gem(), stored));
  }
}

// A battle pass or a day's missions that is still a list keeps each claim that it holds in the form
// that the game writes, whatever else of it cannot be read.
void Vandal::CheckClaimsAreKept() {
  long compared = 0;
  const auto expect = [&](bool isKept, std::string_view what, std::size_t index) {
    ++compared;
    if (!isKept) throw Finding(fmt::format("the game started with {} {} unclaimed", what, index));
  };
  const auto claims = ParsedList(_startBattlePass, "BattlePass");
  const auto* pass = World::Current().Root().GetInChildren<BattlePassConfig>();
  const auto& rows = pass ? pass->BattlePass : std::vector<BattlePassRowData>{};
  for (std::size_t i = 0; i < std::min(claims.size(), rows.size()); ++i) {
    if (IsTrue(claims[i], "freeClaim")) expect(rows[i].freeClaim, "the free claim of row", i);
    if (IsTrue(claims[i], "premiumClaim")) {
      expect(rows[i].premiumClaim, "the premium claim of row", i);
    }
  }
  // The set is read only on its day.
  const auto& slots = DailyMission::Instance->items;
  if (_startMissionDay && DeviceStore().GetInt(DailyMission::keyQuest) == *_startMissionDay) {
    const auto missions = ParsedList(_startMissions, "");
    for (std::size_t i = 0; i < std::min(missions.size(), slots.size()); ++i) {
      if (IsWrittenMission(missions[i]) && IsTrue(missions[i], "isGet")) {
        expect(slots[i]->CurrentQuest().isGet, "the claimed mission of slot", i);
      }
    }
  }
  if (compared > 0) ++_tally.events["stored claims seen kept at a start"];
}

void Vandal::StartDamagedMap() {
  // An absolute path takes the place of an asset's name.
  const auto damage = [this](std::vector<std::string>& maps) {
    const std::size_t level = _dice.Index(maps.size());
    Trail::Add("play a damaged " + maps[level]);
    const std::string damaged = MutatedMap(ReadAsset(maps[level]), _dice);
    maps[level] = _folder / "map.txt";
    std::ofstream(maps[level]) << damaged;
    ++_tally.events["damaged maps"];
    return static_cast<int>(level);
  };
  MapLoader* loader = _dice.OneOf<MapLoader*>(
      {GetMapData::Instance.Get(), GetMapDataXmas::Instance.Get(), nullptr});
  if (loader) {
    loader->SelectLevel(damage(loader->listMaps));
    loader->UnlockMap();
  } else {
    RescueMapController& rescue = *RescueMapController::Instance;
    rescue.LoadMap(damage(rescue.listMaps));
  }
}

}  // namespace quindle
