/*
 * Pays ruby rewards from a ladder with a free and a premium track, and keeps what has been
 * claimed. Claim flags come from a JSON text in the device store, are laid over the configured
 * rows, go on to the row views, and are written back after a payout. Both tracks share the same
 * claim code, told apart by pointers to members. The flags must be loaded before anything is
 * judged claimable, so creation and the claim check each load them if the other has not.
 */
#include "menus/battle_pass.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/game_master.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "platform/store.h"

namespace quindle {
namespace {

bool IsReached(int starUnlock) { return GameMaster::Instance->TotalStars() >= starUnlock; }

bool OwnsPremium() { return GameMaster::Instance->IsBattlePassPremium(); }

// A row without the flag counts as unclaimed.
bool FlagOf(const Table& row, std::string_view name) {
  const auto flag = row.Find(name);
  return flag && flag->Bool();
}

// Reads the rows up to the first that cannot be read, and answers what was wrong with that one.
std::optional<std::string> ReadClaims(const std::string& text, BattlePassData& data) {
  // An empty text is no damage: it gives no rows and no problem to log.
  if (text.empty()) return std::nullopt;
  try {
    for (const Table& row : Table::Parse(text, "the saved battle pass")["BattlePass"].List()) {
      // Both flags are read before the row is added, so an error leaves the earlier rows complete
      // and never a half-read one.
      data.BattlePass.push_back(
          {.freeClaim = FlagOf(row, "freeClaim"), .premiumClaim = FlagOf(row, "premiumClaim")});
    }
  } catch (const AssetError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace

std::vector<BattlePassRowData> BattlePassRowData::ReadLadder(const Table& list) {
  constexpr int kMost = 1'000'000;
  std::vector<BattlePassRowData> rows;
  for (const Table& entry : list.List(1)) {
    // Each threshold must be at least one above the row before: after a row at 10 stars the next
    // may start at 11. Only the first row may ask for 0.
    const int lowest = rows.empty() ? 0 : rows.back().starUnlock + 1;
    // Amounts start at 1, so every claimable row adds to the sum in ClaimAll, where 0 means that
    // nothing was claimed.
    rows.push_back({entry["free"].Int(1, kMost), entry["premium"].Int(1, kMost),
                    entry["stars"].Int(lowest, kMost)});
  }
  return rows;
}

BattlePassData BattlePassData::ClaimsFromJson(const std::string& text) {
  BattlePassData data;
  if (const auto problem = ReadClaims(text, data)) {
    Log::Problem("{}; what cannot be read counts as unclaimed", *problem);
  }
  return data;
}

// Uses the same reader as loading, but drops the rows and logs nothing.
bool BattlePassData::CanRead(const std::string& text) {
  BattlePassData data;
  return !ReadClaims(text, data);
}

// Writes whole rows, although ClaimsFromJson takes only the two flags back.
std::string BattlePassData::ToJson() const {
  auto rows = nlohmann::ordered_json::array();
  for (const BattlePassRowData& row : BattlePass) {
    rows.push_back({{"freeRuby", row.freeRuby},
                    {"premiumRuby", row.premiumRuby},
                    {"starUnlock", row.starUnlock},
                    {"freeClaim", row.freeClaim},
                    {"premiumClaim", row.premiumClaim}});
  }
  return nlohmann::ordered_json{{"BattlePass", rows}}.dump();
}

void BattlePassRow::SetData(int freeRuby, int premiumRuby, int starUnlock, bool isClaimFree,
                            bool isClaimPremium) {
  numberFree->SetText(fmt::format("x{}", freeRuby));
  numberPremium->SetText(fmt::format("x{}", premiumRuby));
  numberStar->SetNumber(starUnlock);

  overlayFree->SetActive(isClaimFree);
  // An unclaimed free reward shows either the lock or the ready mark: at a threshold of 30, 29
  // stars show the lock and 30 the mark. A claimed one shows neither.
  lockIconFree->SetActive(!isClaimFree && !IsReached(starUnlock));
  readyFree->SetActive(!isClaimFree && IsReached(starUnlock));
  overlayPremium->SetActive(isClaimPremium);
  // Stars alone do not open this lock; the premium track must be owned too.
  lockIconPremium->SetActive(!isClaimPremium && !(OwnsPremium() && IsReached(starUnlock)));
  glow->SetActive(!isClaimPremium);
  lockObj->SetActive(!isClaimPremium);
  object().SetSize(kSize);
}

// Gives the free side the same state as SetData does for a claimed reward, without needing the
// row's numbers.
void BattlePassRow::ClaimFree() {
  overlayFree->SetActive(true);
  lockIconFree->SetActive(false);
  readyFree->SetActive(false);
}

void BattlePassRow::ClaimPremium() {
  overlayPremium->SetActive(true);
  lockIconPremium->SetActive(false);
}

void BattlePassConfig::OnCreate() {
  if (!isAwake) LoadData();
}

void BattlePassConfig::LoadData() {
  const BattlePassData data = BattlePassData::ClaimsFromJson(DeviceStore().GetString(BPKey));
  // Rows are matched by position up to the shorter list. With 5 stored and 8 configured rows, the
  // last 3 keep the flags they had.
  for (std::size_t i = 0; i < std::min(data.BattlePass.size(), BattlePass.size()); ++i) {
    BattlePass[i].freeClaim = data.BattlePass[i].freeClaim;
    BattlePass[i].premiumClaim = data.BattlePass[i].premiumClaim;
  }
  isAwake = true;
  FillViews();
}

void BattlePassConfig::SaveData() {
  DeviceStore().SetString(BPKey, BattlePassData{BattlePass}.ToJson());
}

void BattlePassConfig::FillViews() {
  for (std::size_t i = 0; i < _list.size(); ++i) {
    // A view without a row makes at() throw instead of reading past the end.
    const BattlePassRowData& row = BattlePass.at(i);
    _list[i]->SetData(row.freeRuby, row.premiumRuby, row.starUnlock, row.freeClaim,
                      row.premiumClaim);
  }
}

bool BattlePassConfig::IsClaimable(const BattlePassRowData& row, const Track& track) {
  return !(row.*track.isClaimed) && IsReached(row.starUnlock);
}

bool BattlePassConfig::AnyClaimable(const Track& track) const {
  return std::ranges::any_of(BattlePass, [&](const auto& row) { return IsClaimable(row, track); });
}

bool BattlePassConfig::CheckClaim() {
  // The badge may ask before OnCreate has run; without the stored flags, claimed rewards would
  // look unclaimed.
  if (!isAwake) LoadData();
  claimFreeBtn->interactable = AnyClaimable(kFree);
  claimPremiumBtn->interactable = AnyClaimable(kPremium);
  return claimFreeBtn->interactable || claimPremiumBtn->interactable;
}

bool BattlePassConfig::HasClaimWithinReach() {
  // CheckClaim leaves its answers in the two buttons, which are then read one by one.
  CheckClaim();
  return claimFreeBtn->interactable || (OwnsPremium() && claimPremiumBtn->interactable);
}

void BattlePassConfig::CheckEnable() {
  CheckClaim();
  btnClaimPremium->SetActive(OwnsPremium());
  // Stars won since the last showing have opened locks.
  FillViews();
}

// Pays all open rows of one track as a single amount: claimable rows of 10 and 20 rubies give one
// change of 30 and one popup. The flags are set before FillViews and SaveData, which both read
// them.
void BattlePassConfig::ClaimAll(const Track& track, Button& button) {
  button.interactable = false;
  int sum = 0;
  for (BattlePassRowData& row : BattlePass) {
    if (!IsClaimable(row, track)) continue;
    sum = SaturatingAdd(sum, row.*track.rubies);
    row.*track.isClaimed = true;
  }
  if (sum == 0) return;
  GameMaster::Instance->ChangeDataItem(TypeReward::Gem, sum);
  NormalReward::Instance->GetRewardFull(TypeReward::Gem, sum);
  FillViews();
  SaveData();
}

// Without a config or a GameMaster the badge stays as it is.
void CheckCanClaim::Check() {
  // Premium rewards that cannot be claimed would keep the badge lit for good.
  if (battlePassConfig && GameMaster::Instance) {
    newItem->SetActive(battlePassConfig->HasClaimWithinReach());
  }
}

}  // namespace quindle
