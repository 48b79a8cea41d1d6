/*
 * Moves missions between three forms: the catalogue's table, Quest values and the JSON text that
 * the store keeps. ReadCatalogue lets a refused entry's error go up to its caller. Stored text
 * goes through ReadList for both FromJson and CanRead, so the two agree on what is readable.
 * ToJson writes the member names that ReadStored looks for, so a name has to change in both.
 */
#include "menus/quest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"

namespace quindle {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

constexpr std::array<std::pair<std::string_view, EventID>, 9> kKinds{{
    {"OnPlayClassicMode", EventID::OnPlayClassicMode},
    {"OnGetFullStarsInNewLevel", EventID::OnGetFullStarsInNewLevel},
    {"OnUseItemInGame", EventID::OnUseItemInGame},
    {"OnCollectNewStars", EventID::OnCollectNewStars},
    {"OnTotalBreakBrickInLevel", EventID::OnTotalBreakBrickInLevel},
    {"OnOnTime10Minutes", EventID::OnOnTime10Minutes},
    {"OnPlay100Ball", EventID::OnPlay100Ball},
    {"OnPlayGravity", EventID::OnPlayGravity},
    {"OnGetRewardedVideo", EventID::OnGetRewardedVideo},
}};

// The match is exact, upper and lower case included. No value follows Refuse, so Refuse must not
// return.
EventID ReadKind(const Table& entry) {
  const std::string name = entry.String();
  for (const auto& [kindName, id] : kKinds) {
    if (name == kindName) return id;
  }
  entry.Refuse("no mission counts \"" + name + "\"");
}

// Members that are missing keep their defaults, but a mission without a target is no mission.
Quest ReadStored(const Table& entry) {
  Quest quest;
  // A target of 0 would make an untouched mission claimable, since 0 >= 0.
  quest.totalProcess = entry["totalProcess"].Int(1, kLargest);
  if (const auto info = entry.Find("info")) quest.info = info->String();
  if (const auto progress = entry.Find("currentProcess")) quest.currentProcess = progress->Int();
  if (const auto reward = entry.Find("valueReward")) quest.valueReward = reward->Int(0, kLargest);
  // Saved as a number, so the values in EventID are part of the saved format: renumbering them
  // would make old missions count other events.
  if (const auto id = entry.Find("idEvent")) quest.idEvent = static_cast<EventID>(id->Int());
  if (const auto isGet = entry.Find("isGet")) quest.isGet = isGet->Bool();
  return quest;
}

// One entry that throws loses the whole list: with three missions and a target of 0 in the second,
// none comes back.
std::vector<Quest> ReadList(const std::string& text) {
  std::vector<Quest> quests;
  if (text.empty()) return quests;
  std::ranges::transform(Table::Parse(text, "the saved missions").List(),
                         std::back_inserter(quests), ReadStored);
  return quests;
}

}  // namespace

std::vector<Quest> Quest::ReadCatalogue(const Table& list, std::size_t slots) {
  std::vector<Quest> catalogue;
  for (const Table& entry : list.List(slots)) {
    // Progress and isGet are not named here, so a mission from the catalogue starts at 0 and
    // unclaimed.
    catalogue.push_back({.info = entry["info"].String(),
                         .totalProcess = entry["target"].Int(1, 1'000'000),
                         .valueReward = entry["rubies"].Int(1, 1'000'000),
                         .idEvent = ReadKind(entry["counts"])});
  }
  return catalogue;
}

std::vector<Quest> Quest::FromJson(const std::string& text) {
  try {
    return ReadList(text);
  } catch (const AssetError& error) {
    Log::Problem("{}; new ones are drawn", error.what());
    return {};
  }
}

// FromJson gives an empty list for an empty text and for a bad one alike; this tells the two
// apart.
bool Quest::CanRead(const std::string& text) {
  try {
    ReadList(text);
    return true;
  } catch (const AssetError&) {
    return false;
  }
}

std::string Quest::ToJson(const std::vector<Quest>& quests) {
  // Starting from an array makes an empty list come out as "[]" and not as "null".
  auto list = nlohmann::ordered_json::array();
  for (const Quest& quest : quests) {
    list.push_back({{"info", quest.info},
                    {"currentProcess", quest.currentProcess},
                    {"totalProcess", quest.totalProcess},
                    {"valueReward", quest.valueReward},
                    {"idEvent", static_cast<int>(quest.idEvent)},
                    {"isGet", quest.isGet}});
  }
  return list.dump();
}

}  // namespace quindle
