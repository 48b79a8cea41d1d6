/*
 * Loads, changes and saves the player record, which is kept in the device store as JSON text.
 * Rewards and spending meet in ChangeDataItem, which finds the counter for a kind, updates it,
 * saves and then tells that kind's listeners. Most other changes edit the record in memory and
 * call SaveData at once. LoadData replaces the whole record, so recordLimits must be set before it
 * runs.
 */
#include "core/game_master.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/video_reward.h"
#include "engine/log.h"
#include "platform/store.h"

namespace quindle {
namespace {

// The lists may be shorter than the number of levels or items, and an index may be -1; both read
// as 0.
int EntryOrZero(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

// Where an item kind is counted: which stock, and which entry of it.
struct StockPlace {
  std::vector<int> PlayerData::*stock;
  int index;
};

// Item_Ray gives entry 1 of Items and NewCrossBomb entry 2 of NewItems. Kinds that are not items
// give nullopt.
std::optional<StockPlace> StockOf(TypeReward type) {
  const auto from = [&](TypeReward first) {
    return static_cast<int>(type) - static_cast<int>(first);
  };
  if (type >= TypeReward::Item_Block && type <= TypeReward::Item_RemoveLine) {
    return StockPlace{&PlayerData::Items, from(TypeReward::Item_Block)};
  }
  if (type >= TypeReward::NewRocket && type <= TypeReward::NewCrossBomb) {
    return StockPlace{&PlayerData::NewItems, from(TypeReward::NewRocket)};
  }
  return std::nullopt;
}

// Answers which field of the record holds a currency, so that reading and writing share one
// mapping. It is null for kinds that are not currencies.
int PlayerData::*PurseOf(TypeReward type) {
  switch (type) {
    case TypeReward::Gem: return &PlayerData::Gem;
    case TypeReward::bCoin: return &PlayerData::BCoin;
    case TypeReward::yCoin: return &PlayerData::YCoin;
    default: return nullptr;
  }
}

// Answers the key that the text is kept under.
std::string KeepDamagedRecord(const std::string& text) {
  std::string key = "PlayerDamaged";
  // The text doubles as the default, so the loop stops at the first key that is unused or already
  // holds this same text. One damaged record read at several starts therefore takes up one key,
  // while a different one moves on to PlayerDamaged2.
  for (int number = 2; DeviceStore().GetString(key, text) != text; ++number) {
    key = "PlayerDamaged" + std::to_string(number);
  }
  DeviceStore().SetString(key, text);
  return key;
}

}  // namespace

void GameMaster::SaveData() { DeviceStore().SetString(playerKey, _data.ToJson()); }

void GameMaster::LoadData() {
  const std::string text = DeviceStore().GetString(playerKey);
  std::vector<std::string> unread;
  const std::optional<PlayerData> stored = PlayerData::FromJson(text, &unread);
  _recordNotice = nullptr;
  // The old text is set aside here, before any later SaveData overwrites it under playerKey.
  if (!stored) {
    Log::Problem(
        "the saved player record cannot be read; it is kept as \"{}\" and a new one starts",
        KeepDamagedRecord(text));
    _recordNotice = "menu.record_set_aside";
  } else if (!unread.empty()) {
    Log::Problem(
        "the saved player record's {} cannot be read; it is kept as \"{}\", and the rest "
        "is read",
        fmt::join(unread, ", "), KeepDamagedRecord(text));
    _recordNotice = "menu.record_partly_read";
  }
  _data = stored.value_or(PlayerData());
  // This also runs on a fresh record, so the game starts within the limits on either path.
  _data.HoldTo(recordLimits);
  _currentDay = DeviceStore().GetInt(_dayVip);
}

void GameMaster::OnApplicationPause(bool isPaused) {
  if (!isPaused) return;
  // A suspended game may be ended without another frame.
  VideoReward::GrantEarnedReward();
  // Whatever the screen shows of a game may be the last that the player sees of it.
  if (_objectInGame->ActiveSelf()) KeepBestOfGivenUpGame();
  // Saving comes last so that what the two steps above change in the record is written too.
  SaveData();
}

// The flag must be a field of _data, or the save would not include it.
void GameMaster::SetFlag(bool& flag, bool value) {
  flag = value;
  SaveData();
}

int GameMaster::GetStar(int level) const { return EntryOrZero(_data.Stars, level); }

int GameMaster::GetStarRed(int level) const { return EntryOrZero(_data.StarsRed, level); }

int GameMaster::GetBallXmas(int level) const { return EntryOrZero(_data.XmasBall, level); }

int GameMaster::Balance(TypeReward type) const {
  if (const auto purse = PurseOf(type)) return _data.*purse;
  const auto place = StockOf(type);
  return place ? EntryOrZero(_data.*place->stock, place->index) : 0;
}

bool GameMaster::ChangeDataItem(TypeReward type, int value) {
  const int result = SaturatingAdd(Balance(type), value);
  const auto place = StockOf(type);
  // Only items can be refused: spending 3 from a stock of 2 leaves the 2, while 2 rubies would
  // become -1.
  const bool isRefused = place && value < 0 && result < 0;
  if (const auto purse = PurseOf(type)) {
    _data.*purse = result;
  } else if (type == TypeReward::Vip) {
    // Balance answers 0 for VIP days, so the sum is made from the record here; a count below zero
    // does not eat into the grant.
    _data.Vip = SaturatingAdd(std::max(_data.Vip, 0), value);
  } else if (place && !isRefused && value != 0) {
    std::vector<int>& stock = _data.*place->stock;
    // The list grows to reach the entry and never shrinks: index 2 in an empty list makes three
    // entries, the new ones 0. A report with value 0 skips this branch.
    stock.resize(std::max<std::size_t>(stock.size(), place->index + 1));
    stock[place->index] = result;
  }
  SaveData();
  _actions[type](isRefused ? 0 : Balance(type));
  return !isRefused;
}

bool GameMaster::Spend(TypeReward type, int number) {
  // Checking first keeps currencies from going below zero, and a failed check neither saves nor
  // tells the listeners.
  return Balance(type) >= number && ChangeDataItem(type, -number);
}

void GameMaster::AddFunction(TypeReward type, Callback<int> func) {
  // The listener must be added before the report, or it would miss the current value.
  _actions[type].Add(std::move(func));
  ChangeDataItem(type, 0);
}

void GameMaster::RemoveFunction(TypeReward type, const Callback<int>& func) {
  _actions[type].RemoveFirst(func);
}

bool GameMaster::CheckContains(const BallData& data) const {
  return data.Type == BallType::Sphere || std::ranges::count(_data.Balls, data) > 0;
}

bool GameMaster::CheckContains(quindle::EffectType effectType) const {
  return effectType == EffectType::Default || std::ranges::count(_data.Effects, effectType) > 0;
}

void GameMaster::BuyBall(const BallData& ball) {
  // Buying a ball that is already owned adds no duplicate and saves nothing.
  if (CheckContains(ball)) return;
  _data.Balls.push_back(ball);
  SaveData();
}

void GameMaster::BuyEffect(quindle::EffectType effectType) {
  if (CheckContains(effectType)) return;
  _data.Effects.push_back(effectType);
  SaveData();
}

void GameMaster::UseBall(quindle::BallType balltype, float size) {
  _data.BallType = balltype;
  _data.SizeBall = size;
  SaveData();
}

void GameMaster::UseEffect(quindle::EffectType effectType) {
  _data.EffectType = effectType;
  SaveData();
}

void GameMaster::SavePhotoData(PhotoType type, PhotoLockState photoLockState, int stateUnlock) {
  // The photo's existing entry is overwritten; one is added only when the photo has none.
  const auto saved = std::ranges::find(_data.ListPhotoSave, type, &PhotoSave::photoType);
  if (saved == _data.ListPhotoSave.end()) {
    _data.ListPhotoSave.push_back({type, photoLockState, stateUnlock});
  } else {
    *saved = {type, stateUnlock == kPhotoParts ? PhotoLockState::Complete : photoLockState,
              stateUnlock};
  }
  SaveData();
}

int GameMaster::AddRubiesBank(int rubiesAdd, int maxRubies) {
  // With 90 in the bank and a limit of 100, adding 20 gives 100; the rest is lost.
  _data.PigBankRubies = std::min(SaturatingAdd(_data.PigBankRubies, rubiesAdd), maxRubies);
  SaveData();
  return _data.PigBankRubies;
}

void GameMaster::RemoveRubiesBank() {
  _data.PigBankRubies = 0;
  SaveData();
}

void GameMaster::UseRubiesBank() {
  // The amount must be paid out before RemoveRubiesBank sets it to 0.
  ChangeDataItem(TypeReward::Gem, _data.PigBankRubies);
  RemoveRubiesBank();
}

bool GameMaster::CheckGemForNewItem(int price) {
  const int total = SaturatingAdd(totalGemNewItems, price);
  Log::Info("{} = {}", total, Gem());
  // A refused price leaves the promised total as it was: with 30 promised and 45 rubies, a price
  // of 20 needs 50 and is turned down, so 30 stays.
  if (Gem() < total) return false;
  totalGemNewItems = total;
  return true;
}

bool GameMaster::IsVipRewardDue() const {
  // Any other day number counts, so day 1 after a stored 365 is due.
  return IsVip() && DateTime::Now().DayOfYear() != _currentDay;
}

void GameMaster::SaveDayVip() {
  _data.VipDay();
  _currentDay = DateTime::Now().DayOfYear();
  // The day has its own key and is written at once, apart from the record.
  DeviceStore().SetInt(_dayVip, _currentDay);
}

// Only the store is cleared; _data stays in memory, and the next save writes it again.
void GameMaster::DelDelPrefs() { DeviceStore().DeleteAll(); }

void GameMaster::OpenAllLevel() {
  // Only entries added up to 300 get one star; stars already won and a longer list are kept.
  _data.Stars.resize(std::max<std::size_t>(_data.Stars.size(), 300), 1);
  SaveData();
}

void GameMaster::AddItem() {
  // A short list is first brought to the length of a new record's, so that missing items get their
  // 20 too.
  _data.Items.resize(std::max(_data.Items.size(), PlayerData().Items.size()));
  for (int& stock : _data.Items) stock = SaturatingAdd(stock, 20);
  SaveData();
}

}  // namespace quindle
