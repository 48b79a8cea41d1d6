/*
 * Reduces a saved game to one row of numbers and compares two such rows index by index. The
 * constructor gives every row the same order and length, and the comparisons rely on that. A
 * broken rule ends in a thrown Finding that prints both rows.
 */
#include "monkey/ledger.h"

#include <fmt/format.h>

#include "core/game_master.h"
#include "monkey/trail.h"

namespace quindle {

Ledger::Ledger(const StoreEntries& saved) {
  const auto entry = saved.find(GameMaster::playerKey);
  const auto* text = entry == saved.end() ? nullptr : std::get_if<std::string>(&entry->second);
  // A record that cannot be read counts as a default one rather than as an error.
  PlayerData record = PlayerData::FromJson(text ? *text : "").value_or(PlayerData());

  int albumSteps = 0;
  for (const PhotoSave& photo : record.ListPhotoSave) {
    albumSteps += photo.stateUnlock + static_cast<int>(photo.stateLock);
  }
  _holdings = {record.Gem,
               record.BCoin,
               record.YCoin,
               std::max(record.Vip, 0),
               record.GoldenAim,
               record.BattlePassPremium,
               record.IsPack,
               record.IsRemoveAds,
               record.IsHaveBeginnerPack,
               static_cast<int>(record.Balls.size()),
               static_cast<int>(record.Effects.size()),
               albumSteps};
  // Both lists get the default record's lengths, so that a saved list that is too short or too
  // long cannot shift the entries after it.
  record.Items.resize(PlayerData().Items.size());
  record.NewItems.resize(PlayerData().NewItems.size());
  for (const auto* stock : {&record.Items, &record.NewItems}) {
    for (const int count : *stock) _holdings.push_back(count);
  }
}

bool Ledger::HasPaidSince(const Ledger& earlier) const {
  for (std::size_t i = 0; i < kCurrencies; ++i) {
    if (_holdings[i] < earlier._holdings[i]) return true;
  }
  return false;
}

void Ledger::CheckFollows(const Ledger& earlier, bool isInGame) const {
  const auto fail = [&](const char* what) {
    throw Finding(fmt::format("{}: [{}] became [{}]", what, fmt::join(earlier._holdings, " "),
                              fmt::join(_holdings, " ")));
  };
  bool hasGained = false;
  for (std::size_t i = 0; i < _holdings.size(); ++i) {
    // A balance that was already negative may stay but not sink: -5 may remain -5 but not become
    // -6, and 3 may not become -1.
    if (_holdings[i] < std::min(earlier._holdings[i], 0)) fail("a balance fell below zero");
    hasGained |= _holdings[i] > earlier._holdings[i];
  }
  if (HasPaidSince(earlier) && !hasGained && !isInGame)
    fail("a payment was saved without its goods");
}

}  // namespace quindle
