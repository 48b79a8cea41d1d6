/*
 * Writes a PlayerData as one JSON object, reads it back and corrects what was read. Write and Read
 * are recursive templates that pick their branch by type at compile time, and both get a record's
 * members from ForEachMember, so the two directions cannot drift apart. FromJson checks the text,
 * reads member by member and ends with Repair, which needs only the enum name tables. HoldTo is a
 * separate step for the caller, because its bounds come in from outside as RecordLimits.
 */
#include "core/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "core/game.h"
#include "engine/assets.h"
#include "engine/json_depth.h"
#include "engine/log.h"

namespace quindle {
namespace {

using Json = nlohmann::ordered_json;

// One list of members per record, in stored order, serves both writing and reading.
template <class Record, class Visit>
void ForEachMember(Record& r, Visit visit) {
  using Plain = std::remove_const_t<Record>;
  // The const is stripped before the comparison because Write visits a const record and Read a
  // mutable one.
  if constexpr (std::is_same_v<Plain, BallData>) {
    // These strings are the keys in the stored text. Under a renamed key, Read would no longer
    // find the old value and the member would keep its default.
    visit("Type", r.Type);
    visit("Size", r.Size);
  } else if constexpr (std::is_same_v<Plain, PhotoSave>) {
    visit("photoType", r.photoType);
    visit("stateLock", r.stateLock);
    visit("stateUnlock", r.stateUnlock);
  } else {
    // Any type not named above lands here and is taken for a PlayerData, so a new kind of record
    // needs its own branch before this one.
    visit("Gem", r.Gem);
    visit("Items", r.Items);
    visit("NewItems", r.NewItems);
    visit("GoldenAim", r.GoldenAim);
    visit("BattlePassPremium", r.BattlePassPremium);
    visit("IsPack", r.IsPack);
    visit("Stars", r.Stars);
    visit("StarsRed", r.StarsRed);
    visit("XmasBall", r.XmasBall);
    visit("IsRemoveAds", r.IsRemoveAds);
    visit("IsHaveBeginnerPack", r.IsHaveBeginnerPack);
    visit("Vip", r.Vip);
    visit("PigBankRubies", r.PigBankRubies);
    visit("Balls", r.Balls);
    visit("Effects", r.Effects);
    visit("ListPhotoSave", r.ListPhotoSave);
    visit("BallType", r.BallType);
    visit("EffectType", r.EffectType);
    visit("SizeBall", r.SizeBall);
    visit("HighScore100Ball", r.HighScore100Ball);
    visit("HighScoreClassic", r.HighScoreClassic);
    visit("HighScoreGravity", r.HighScoreGravity);
    visit("TotalStars", r.TotalStars);
    visit("IsShowedPopup", r.IsShowedPopup);
    visit("BCoin", r.BCoin);
    visit("YCoin", r.YCoin);
    visit("StarBarCycle", r.StarBarCycle);
  }
}

// Anything with emplace_back() counts as a list. std::string lacks it and is a class, so a string
// member would be taken for a record by Write and Read.
template <class T>
concept List = requires(T list) {
  list.emplace_back();
};

template <class T>
Json Write(const T& value) {
  if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& entry : value) list.push_back(Write(entry));
    return list;
  } else if constexpr (std::is_class_v<T>) {
    Json record = Json::object();
    ForEachMember(value,
                  [&](const char* name, const auto& member) { record[name] = Write(member); });
    return record;
  } else {
    return value;
  }
}

// Reads what it can of `json` into `value`, and answers whether that was all of it. A value that
// cannot be read as its type keeps the one it had, its default; so does each entry of a list of
// numbers, since the entries' places count; an entry of a list of records that is not a record is
// left out.
template <class T>
bool Read(const Json& json, T& value) {
  if constexpr (List<T>) {
    using Entry = typename T::value_type;
    // A null is a complete reading of an empty list, not a failure.
    if (json.is_null()) {
      value.clear();
      return true;
    }
    if (!json.is_array()) return false;
    // Starts from the current entries so that an unreadable number has a default to fall back on.
    // For Items, whose default is five fives, [3, "x"] gives {3, 5} and the answer false. Places
    // beyond the default's length start at zero.
    T read = value;
    read.resize(json.size());
    bool isWhole = true;
    std::size_t kept = 0;
    for (const Json& entry : json) {
      if constexpr (std::is_class_v<Entry>) {
        if (!entry.is_object()) {
          isWhole = false;
          continue;
        }
      }
      // `&=` does not short-circuit, so entries after a bad one are still read. `kept` moves only
      // past entries that are used, so records after a skipped one close the gap, and the resize
      // below cuts the places left over.
      isWhole &= Read(entry, read[kept++]);
    }
    read.resize(kept);
    value = std::move(read);
    return isWhole;
  } else if constexpr (std::is_class_v<T>) {
    if (!json.is_object()) return false;
    bool isWhole = true;
    ForEachMember(value, [&](const char* name, auto& member) {
      // A missing member is no failure: it keeps its default and the answer stays true.
      if (const auto found = json.find(name); found != json.end()) isWhole &= Read(*found, member);
    });
    return isWhole;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
  } else {
    using Limits = std::numeric_limits<int>;
    if (!json.is_number()) return false;
    // Clamped as a double, which holds every int exactly, because converting an out-of-range
    // double to int is undefined. A stored 3000000000 becomes 2147483647.
    const double number = std::clamp<double>(json.get<double>(), Limits::min(), Limits::max());
    if constexpr (std::is_same_v<T, float>) {
      value = static_cast<float>(number);
    } else {
      // For ints and enums 2.0 is accepted as 2, while 2.5 is refused. An enum may still get a
      // number that has no enumerator, which is what Repair looks for.
      if (number != std::trunc(number)) return false;
      value = static_cast<T>(static_cast<int>(number));
    }
    return true;
  }
}

template <class Enum, class Names>
bool IsMember(Enum value, const Names& names) {
  // The cast turns a negative value into a huge one, so a single comparison covers both ends. It
  // relies on the names being indexed by the enum's value.
  return static_cast<std::size_t>(value) < names.size();
}

// Puts right what would otherwise index past a table, and keeps everything else as it was stored.
void Repair(PlayerData& data) {
  if (!IsMember(data.BallType, kBallTypeNames)) {
    data.BallType = BallType::Sphere;
    // Type and size together make a skin, so the size goes back to its default along with the
    // type.
    data.SizeBall = kDefaultBallSize;
  }
  if (!IsMember(data.EffectType, kEffectTypeNames)) data.EffectType = EffectType::Default;
  // A photo has one entry, made when it is opened, so an entry never stands for a locked photo.
  std::vector<PhotoType> seen;
  // The first entry for a photo stays and later ones are dropped. `seen` is captured by reference
  // because the algorithm may copy the predicate, and the copies must share one list.
  std::erase_if(data.ListPhotoSave, [&](const PhotoSave& photo) {
    if (!IsMember(photo.photoType, kPhotoTypeNames) || std::ranges::count(seen, photo.photoType)) {
      return true;
    }
    seen.push_back(photo.photoType);
    return false;
  });
  for (PhotoSave& photo : data.ListPhotoSave) {
    photo.stateUnlock = std::clamp(photo.stateUnlock, 0, kPhotoParts);
    photo.stateLock = std::clamp(photo.stateLock, PhotoLockState::Unlock, PhotoLockState::Complete);
  }
}

// Cuts a list that is too long but never pads a short one. With two levels, {5, -1, 2} becomes {3,
// 0}.
void HoldStars(std::vector<int>& stars, std::size_t levels) {
  if (stars.size() > levels) stars.resize(levels);
  for (int& won : stars) won = std::clamp(won, 0, kMostStars);
}

// Searches from the back; the distance from the match to rend() is its index plus one. {3, 0, 2,
// 0} gives 3, and an empty or all-zero list gives 0.
int LevelAfterLastWon(const std::vector<int>& stars) {
  const auto lastWon = std::find_if(stars.rbegin(), stars.rend(), [](int won) { return won > 0; });
  return static_cast<int>(stars.rend() - lastWon);
}

}  // namespace

DailyReward DailyReward::Read(const Table& entry) {
  // The enum is qualified because the member TypeReward hides its name inside this struct.
  return {entry["type"].OneOf<quindle::TypeReward>(kTypeRewardNames),
          entry["value"].Int(1, 1'000'000)};
}

std::vector<DailyReward> DailyReward::ReadList(const Table& list) {
  std::vector<DailyReward> rewards;
  for (const Table& entry : list.List(1)) rewards.push_back(Read(entry));
  return rewards;
}

int SumOfStars(const std::vector<int>& stars) {
  return std::accumulate(stars.begin(), stars.end(), 0, SaturatingAdd);
}

int PlayerData::GetLevel() const { return LevelAfterLastWon(Stars); }

int PlayerData::GetLevelRed() const { return LevelAfterLastWon(StarsRed); }

int PlayerData::GetLevelXmas() const { return LevelAfterLastWon(XmasBall); }

int PlayerData::TotalStarsRed() const { return SumOfStars(StarsRed); }

int PlayerData::TotalXmasBall() const { return SumOfStars(XmasBall); }

void PlayerData::HoldTo(const RecordLimits& limits) {
  // Written as a negated range test so that NaN, which fails every comparison, also gets the
  // default. Both limits are themselves allowed.
  if (!(SizeBall >= limits.smallestBallSize && SizeBall <= limits.largestBallSize)) {
    SizeBall = kDefaultBallSize;
  }
  // Has to come before TotalStars is clamped, whose upper bound is the sum of this list. With {5,
  // 2} held to {3, 2}, a TotalStars of 7 comes down to 5. Held stars are never negative, so that
  // bound is never below the lower one, as std::clamp requires.
  HoldStars(Stars, limits.levels);
  HoldStars(StarsRed, limits.tripLevels);
  HoldStars(XmasBall, limits.christmasLevels);
  // The best sum is raised only to the sum itself, and no star is ever taken away.
  TotalStars = std::clamp(TotalStars, 0, SumOfStars(Stars));
  // Spending more than the stock is refused.
  for (std::vector<int>* stock : {&Items, &NewItems}) {
    for (int& count : *stock) count = std::max(count, 0);
  }
  PigBankRubies = std::clamp(PigBankRubies, 0, limits.bankRubies);
}

bool PlayerData::VipDay() {
  Vip = SaturatingAdd(Vip, -1);
  Log::Error("VipDay: {}", Vip);
  return HasVip();
}

std::string PlayerData::ToJson() const {
  Json record = Write(*this);
  // These three are derived values. ForEachMember does not name them, so FromJson ignores them and
  // they cannot override the lists or Vip.
  record["TotalStarsRed"] = TotalStarsRed();
  record["TotalXmasBall"] = TotalXmasBall();
  record["HasVip"] = HasVip();
  return record.dump();
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view text,
                                               std::vector<std::string>* unread) {
  PlayerData data;
  if (text.empty()) return data;
  if (IsNestedTooDeep(text)) return std::nullopt;
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object, so
  // the next test catches it too.
  const Json record = Json::parse(text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  // Walks the top level itself instead of calling Read on the whole record, so that a failure can
  // be tied to a name. A list with one bad entry keeps what could be read and is still reported.
  ForEachMember(data, [&](const char* name, auto& member) {
    const auto found = record.find(name);
    if (found != record.end() && !Read(*found, member) && unread) unread->push_back(name);
  });
  // Read has just turned the null into an empty list. For NewItems null means the default stock
  // instead, whereas a null Items stays empty.
  if (const auto stock = record.find("NewItems"); stock != record.end() && stock->is_null()) {
    data.NewItems = PlayerData().NewItems;
  }
  Repair(data);
  return data;
}

}  // namespace quindle
