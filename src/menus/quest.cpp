#include "menus/quest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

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
  quest.totalProcess = entry["totalProcess"].Int(1, kLargest);
  if (const auto info = entry.Find("info")) quest.info = info->String();
  if (const auto progress = entry.Find("currentProcess")) quest.currentProcess = progress->Int();
  if (const auto reward = entry.Find("valueReward")) quest.valueReward = reward->Int(0, kLargest);
  if (const auto id = entry.Find("idEvent")) quest.idEvent = static_cast<EventID>(id->Int());
  if (const auto isGet = entry.Find("isGet")) quest.isGet = isGet->Bool();
  return quest;
}

// Each entry on its own: one that cannot be read leaves its place empty, and `problem` keeps what
// was wrong with the first such.
std::vector<std::optional<Quest>> ReadList(const std::string& text,
                                           std::optional<std::string>& problem) {
  std::vector<std::optional<Quest>> quests;
  if (text.empty()) return quests;
  for (const Table& entry : Table::Parse(text, "the saved missions").List()) {
    try {
      quests.emplace_back(ReadStored(entry));
    } catch (const AssetError& error) {
      if (!problem) problem = error.what();
      quests.emplace_back();
    }
  }
  return quests;
}

}  // namespace

std::vector<Quest> Quest::ReadCatalogue(const Table& list, std::size_t slots) {
  std::vector<Quest> catalogue;
  for (const Table& entry : list.List(slots)) {
    catalogue.push_back({.info = entry["info"].String(),
                         .totalProcess = entry["target"].Int(1, 1'000'000),
                         .valueReward = entry["rubies"].Int(1, 1'000'000),
                         .idEvent = ReadKind(entry["counts"])});
  }
  return catalogue;
}

std::vector<std::optional<Quest>> Quest::FromJson(const std::string& text) {
  std::optional<std::string> problem;
  try {
    auto quests = ReadList(text, problem);
    if (problem) Log::Problem("{}; a new one is drawn in its place", *problem);
    return quests;
  } catch (const AssetError& error) {
    Log::Problem("{}; new ones are drawn", error.what());
    return {};
  }
}

bool Quest::CanRead(const std::string& text) {
  std::optional<std::string> problem;
  try {
    ReadList(text, problem);
  } catch (const AssetError&) {
    return false;
  }
  return !problem;
}

std::string Quest::ToJson(const std::vector<Quest>& quests) {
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
