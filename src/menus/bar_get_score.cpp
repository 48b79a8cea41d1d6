#include "menus/bar_get_score.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_master.h"
#include "engine/assets.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "menus/reward_popups.h"
#include "platform/store.h"

namespace quindle {
namespace {

constexpr int kMarkCount = BarGetScore::kMarks.size();

std::string FlagKey(int mark) { return "StarReward" + std::to_string(mark); }

RewardTurn ReadTurn(const Table& entry) {
  const auto [type, value] = DailyReward::Read(entry);
  return {value, type};
}

}  // namespace

std::vector<TypeRewardBar> TypeRewardBar::ReadList(const Table& list) {
  std::vector<TypeRewardBar> rows;
  for (const Table& row : list.List(1)) {
    rows.push_back({ReadTurn(row["turn1"]), ReadTurn(row["turn2"]), ReadTurn(row["turn3"])});
  }
  return rows;
}

void RewardBarSingle::SetData(int num, TypeReward type) {
  number->SetNumber(num);
  imgReward->sprite = type == TypeReward::bCoin ? bCoin : type == TypeReward::yCoin ? gCoin : ruby;
}

void BarGetScore::LoadData() {
  const int stars = GameMaster::Instance ? std::max(GameMaster::Instance->GetStar(), 0) : 0;
  const int cycle = stars / poolStar;
  const float share = static_cast<float>(stars % poolStar) / static_cast<float>(poolStar);

  MainBar->SetLocalScale({share, 1, 1});
  starsInCycle->SetText(fmt::format("{}/{}", stars % poolStar, poolStar));
  for (int mark = 0; mark < kMarkCount; ++mark) {
    wereGetReward[mark] = DeviceStore().GetInt(FlagKey(mark)) == 1;
    Rewards[mark]->SetActive(share < kMarks[mark]);
  }

  if (share < kMarks[0]) {
    // A cycle's end is the next one's start, so its last reward is always paid from there.
    // The first cycle has none before it: the flags are left from a record that was set aside.
    if (cycle > 0 && wereGetReward[1] && !wereGetReward[2]) return ShowAndPay(cycle - 1, 1);
    wereGetReward = {};
    StoreFlags();
  }
  ShowAndPay(cycle, share);
}

const RewardTurn& BarGetScore::RewardOf(int cycle, int mark) const {
  const int rows = static_cast<int>(listRewards.size());
  const TypeRewardBar& row = listRewards[(cycle + rows) % rows];
  return mark == 0 ? row.turn1 : mark == 1 ? row.turn2 : row.turn3;
}

void BarGetScore::ShowAndPay(int cycle, float share) {
  for (int mark = 0; mark < kMarkCount; ++mark) {
    const auto [number, type] = RewardOf(cycle, mark);
    rewardBars[mark]->SetData(number, type);
    if (share < kMarks[mark] || wereGetReward[mark]) continue;
    if (GameMaster::Instance) GameMaster::Instance->ChangeDataItem(type, number);
    if (NormalReward::Instance) NormalReward::Instance->GetRewardFull(type, number);
    wereGetReward[mark] = true;
    StoreFlags();
  }
}

void BarGetScore::StoreFlags() const {
  for (int mark = 0; mark < kMarkCount; ++mark) {
    DeviceStore().SetInt(FlagKey(mark), wereGetReward[mark] ? 1 : 0);
  }
}

}  // namespace quindle
