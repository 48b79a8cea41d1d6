// The star reward bar: three rewards in every 30 stars won on the numbered levels.
#pragma once

#include <array>

#include "core/enums.h"
#include "core/game.h"
#include "engine/render/sprite.h"

namespace engine {
class Table;
}

namespace quindle {

struct RewardTurn {
  int number = 0;
  TypeReward type = TypeReward::Gem;
};

// One cycle's rewards: at half of it, at three quarters and at its end.
struct TypeRewardBar {
  RewardTurn turn1, turn2, turn3;

  // At least one row.
  static std::vector<TypeRewardBar> ReadList(const Table& list);
};

class RewardBarSingle : public Component {
 public:
  Handle<Image> imgReward;
  Handle<Text> number;
  Sprite ruby, bCoin, gCoin;

  // Any kind but the two coins is pictured as rubies.
  void SetData(int num, TypeReward type);
};

class BarGetScore : public Component {
 public:
  static inline Handle<BarGetScore> Instance;
  // How far into a cycle each reward is.
  static constexpr std::array<float, 3> kMarks{0.5f, 0.75f, 1};

  int poolStar = 30;
  std::vector<TypeRewardBar> listRewards;
  Handle<Object> MainBar;
  Handle<Text> starsInCycle;
  // Each is shown until the bar has reached its mark.
  std::array<Handle<Object>, 3> Rewards;
  std::array<Handle<RewardBarSingle>, 3> rewardBars;

  // Redraws the bar and pays what is due. Also works while the menu is hidden.
  void LoadData();

  void OnCreate() override { Instance = this; }
  void OnShow() override { LoadData(); }

 private:
  const RewardTurn& RewardOf(int cycle, int mark) const;
  // Pays that cycle's rewards up to `share` that are still owed.
  void Pay(int cycle, float share);
  void StoreFlags() const;

  // The rewards of one cycle that have been paid.
  std::array<bool, 3> wereGetReward{};
};

}  // namespace quindle
