/*
 * Puts the game through saves, remote values and maps that were damaged at random. Play hangs two
 * hooks on the monkey: one damages the stored values and the remote file before a start, the other
 * compares the rubies afterwards with the record the game started on. Between starts it drives the
 * monkey, and in some passes it swaps one map for a damaged copy. _folder and _startRecord carry
 * what the first hook found to the later steps, so that hook has to run before a map is damaged or
 * a record checked. Every damaged value, file or map goes on the trail.
 */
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

// Takes whichever type the variant holds; a type added to StoreValue has to be one that fmt can
// format, or this does not compile.
std::string Printed(const StoreValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

void Vandal::Play(long inputs) {
  // Counts on from what the tally already holds: after 300 inputs, a call for 2000 ends at 2300 or
  // somewhat later, as the limit is tested only between passes.
  const long end = _tally.inputs + inputs;
  _monkey.damagedAnswerPercent = 60;
  _monkey.drawnPercent = 8;
  _monkey.mayRecall = true;
  // Comes before the hooks are set, so nothing here has damaged a file yet.
  _monkey.Play(50);
  _monkey.beforeStart = [this](Options& options) {
    _folder = options.dataFolder;
    DamageSave(options);
    DamageRemoteValues(_folder / "remote_config.json");
  };
  _monkey.afterStart = [this] { CheckRecordIsKept(); };
  while (_tally.inputs < end) {
    _monkey.Restart();
    // The empty list stands here twice, which in an even draw leaves two passes in five without
    // favourites.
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
  // The hooks hold a pointer to this object, while the monkey is only borrowed and may live
  // longer.
  _monkey.beforeStart = {};
  _monkey.afterStart = {};
}

// Works on a copy of the stored entries and puts into options.store only what is to differ. An
// entry that is not drawn is left out, so the values made up in RareEntries reach the game only in
// damaged form.
void Vandal::DamageSave(Options& options) {
  StoreEntries entries = SqliteStore(_folder / "store.db").ReadAll();
  // insert passes over a key that is already there, so a value the game saved itself wins over the
  // made-up one.
  entries.insert(RareEntries().begin(), RareEntries().end());
  // Or the wrecks that the game keeps would pile up.
  std::erase_if(entries,
                [](const auto& entry) { return entry.first.starts_with("PlayerDamaged"); });
  // A record that was given up is a new player's, who cannot reach most screens.
  if (_dice.Percent(50))
    entries[GameMaster::playerKey] = options.store[GameMaster::playerKey] = DrawRichRecord(_dice);
  // The day goes into the options and not into entries. If the loop below draws the same key, the
  // damaged form of the value in entries replaces the day.
  if (_dice.Percent(50)) {
    for (const char* key : kDayKeys) options.store[key] = options.now->DayOfYear();
  }

  for (const auto& [key, value] : entries) {
    const auto* text = std::get_if<std::string>(&value);
    const bool isDocument = text && (text->starts_with('{') || text->starts_with('['));
    // Of a hundred JSON documents about 60 are damaged, of a hundred plain values about 15.
    if (!_dice.Percent(isDocument ? 60 : 15)) continue;
    const StoreValue& damaged = options.store[key] = MutatedValue(value, _dice);
    Trail::Add(fmt::format("the store's {} becomes {}", key, Printed(damaged)));
    _tally.damagedKeys.insert(WithoutNumbers(key));
    ++_tally.events["damaged store values"];
  }
  // The options are written over the store.
  const StoreEntries& first =
      options.store.contains(GameMaster::playerKey) ? options.store : entries;
  // The record may be missing, or damage may have left something other than text. Both make
  // _startRecord empty, which does not parse to an object, so CheckRecordIsKept lets the start
  // pass.
  const auto started = first.find(GameMaster::playerKey);
  const auto* record =
      started == first.end() ? nullptr : std::get_if<std::string>(&started->second);
  _startRecord = record ? *record : "";
}

// Once the text has been read it is kept, so each round damages that same text and not the result
// of the round before.
void Vandal::DamageRemoteValues(const std::filesystem::path& file) {
  if (_remoteValues.empty())
    _remoteValues = (std::stringstream() << std::ifstream(file).rdbuf()).str();
  const std::string damaged = MutatedText(_remoteValues, _dice);
  Trail::Add("the remote values become " + damaged);
  // The stream is a temporary, closed at the end of the statement, so the text is written out
  // before the hook returns.
  std::ofstream(file) << damaged;
  ++_tally.events["damaged remote files"];
}

// A record that is still a JSON object keeps what of it can be read: its rubies at least, which
// nothing at start-up takes away.
void Vandal::CheckRecordIsKept() const {
  if (IsNestedTooDeep(_startRecord)) return;
  // With exceptions turned off, text that does not parse gives a discarded value, which is not an
  // object and ends the check.
  const auto record = nlohmann::json::parse(_startRecord, nullptr, false);
  if (!record.is_object()) return;
  const auto rubies = record.find("Gem");
  if (rubies == record.end() || !rubies->is_number_integer()) return;
  const auto stored = rubies->get<std::int64_t>();
  // A count that no int can hold, such as 3000000000, is not held against the game.
  if (stored > std::numeric_limits<int>::max() || stored < std::numeric_limits<int>::min()) return;
  // Only a loss counts: with 500 in the record, 499 is a Finding, while 500 and 520 pass.
  if (GameMaster::Instance->Gem() < stored) {
    throw Finding(fmt::format("the game started with {} rubies of a record that holds {}",
                              GameMaster::Instance->Gem(), stored));
  }
}

void Vandal::StartDamagedMap() {
  // An absolute path takes the place of an asset's name.
  const auto damage = [this](std::vector<std::string>& maps) {
    const std::size_t level = _dice.Index(maps.size());
    Trail::Add("play a damaged " + maps[level]);
    // Has to be read while the entry still names the map, as the next line points it at the
    // damaged copy.
    const std::string damaged = MutatedMap(ReadAsset(maps[level]), _dice);
    maps[level] = _folder / "map.txt";
    std::ofstream(maps[level]) << damaged;
    ++_tally.events["damaged maps"];
    return static_cast<int>(level);
  };
  // nullptr stands for the rescue maps, which have a controller and a list of their own.
  MapLoader* loader = _dice.OneOf<MapLoader*>(
      {GetMapData::Instance.Get(), GetMapDataXmas::Instance.Get(), nullptr});
  if (loader) {
    // damage runs first, as the argument, so the list already names the damaged copy when the
    // level is selected.
    loader->SelectLevel(damage(loader->listMaps));
    loader->UnlockMap();
  } else {
    RescueMapController& rescue = *RescueMapController::Instance;
    rescue.LoadMap(damage(rescue.listMaps));
  }
}

}  // namespace quindle
