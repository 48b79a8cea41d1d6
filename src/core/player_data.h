// The player's whole saved state, and its stored form.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"

namespace engine {
class Table;
}

namespace quindle {

inline constexpr float kDefaultBallSize = 18;
inline constexpr int kPhotoParts = 4;
// The most that one level can earn.
inline constexpr int kMostStars = 3;

// What the game's tables let a record hold. The defaults hold nothing back.
struct RecordLimits {
  // The smallest and the largest ball that the shop sells.
  float smallestBallSize = std::numeric_limits<float>::min();
  float largestBallSize = std::numeric_limits<float>::max();
  // Of the numbered levels, the interest trip and the Christmas map.
  std::size_t levels = std::numeric_limits<std::size_t>::max();
  std::size_t tripLevels = std::numeric_limits<std::size_t>::max();
  std::size_t christmasLevels = std::numeric_limits<std::size_t>::max();
  // What the ruby bank holds when it is full.
  int bankRubies = std::numeric_limits<int>::max();
};

// The same type in two sizes is two skins.
struct BallData {
  BallType Type = BallType::Sphere;
  float Size = kDefaultBallSize;

  bool operator==(const BallData&) const = default;
};

struct PhotoSave {
  PhotoType photoType = PhotoType::NewYork;
  PhotoLockState stateLock = PhotoLockState::Locked;
  // Parts revealed, 0 to 4.
  int stateUnlock = 0;

  bool operator==(const PhotoSave&) const = default;
};

struct DailyReward {
  quindle::TypeReward TypeReward = quindle::TypeReward::Gem;
  int Value = 0;

  // From {"type": "Gem", "value": 50}, and from a list of at least one of those.
  static DailyReward Read(const engine::Table& entry);
  static std::vector<DailyReward> ReadList(const engine::Table& list);
};

// The check-in table.
struct DailyLogin {
  std::vector<DailyReward> Rewards;
};

struct PlayerData {
  // Rubies.
  int Gem = 0;
  // Block, ray, add balls, quake, remove line. A stored list may be of any length.
  std::vector<int> Items{5, 5, 5, 5, 5};
  // Rocket, laser bomb, cross bomb.
  std::vector<int> NewItems{1, 1, 1};
  bool GoldenAim = false;
  bool BattlePassPremium = false;
  bool IsPack = false;
  // Stars by level index: numbered levels, the interest trip and the Christmas map.
  std::vector<int> Stars;
  std::vector<int> StarsRed;
  std::vector<int> XmasBall;
  bool IsRemoveAds = false;
  bool IsHaveBeginnerPack = false;
  // Days left; -1 is never and 0 is expired.
  int Vip = -1;
  int PigBankRubies = 0;
  // Owned skins, but for Sphere and Default, which everyone has.
  std::vector<BallData> Balls;
  std::vector<quindle::EffectType> Effects;
  std::vector<PhotoSave> ListPhotoSave;
  quindle::BallType BallType = quindle::BallType::Sphere;
  quindle::EffectType EffectType = quindle::EffectType::Default;
  float SizeBall = kDefaultBallSize;
  int HighScore100Ball = 0;
  int HighScoreClassic = 0;
  int HighScoreGravity = 0;
  // The best sum of Stars so far; only ever raised.
  int TotalStars = 0;
  bool IsShowedPopup = true;
  int BCoin = 0;
  int YCoin = 0;
  // The star-bar cycle that the bar's paid marks belong to, kept with the stars that it counts;
  // -1 in a record from before it was kept.
  int StarBarCycle = -1;

  // The index after the last level that has stars.
  int GetLevel() const;
  int GetLevelRed() const;
  int GetLevelXmas() const;
  int TotalStarsRed() const;
  int TotalXmasBall() const;
  bool HasVip() const { return Vip > 0; }
  // Uses one day and answers whether any are left.
  bool VipDay();

  // Puts what no play could have written back to the nearest value that it could: a damaged size
  // would draw the balls over the board, and damaged stars or bank rubies would pay rewards.
  void HoldTo(const RecordLimits& limits);

  // One line of JSON.
  std::string ToJson() const;
  // An empty text is a new record, and members that the text lacks keep their defaults, as do
  // those that cannot be read as their type: their names go to `unread`. Answers nothing when the
  // text is not a JSON object.
  static std::optional<PlayerData> FromJson(std::string_view text,
                                            std::vector<std::string>* unread = nullptr);

  bool operator==(const PlayerData&) const = default;
};

int SumOfStars(const std::vector<int>& stars);

}  // namespace quindle
