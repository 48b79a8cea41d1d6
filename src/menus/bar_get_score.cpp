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
  GameMaster* hub = GameMaster::Instance.Get();
  const int stars = hub ? std::max(hub->GetStar(), 0) : 0;
  const int cycle = stars / poolStar;
  const float share = static_cast<float>(stars % poolStar) / static_cast<float>(poolStar);

  MainBar->SetLocalScale({share, 1, 1});
  starsInCycle->SetText(fmt::format("{}/{}", stars % poolStar, poolStar));
  for (int mark = 0; mark < kMarkCount; ++mark) {
    wereGetReward[mark] = DeviceStore().GetInt(FlagKey(mark)) == 1;
    Rewards[mark]->SetActive(share < kMarks[mark]);
  }

  int paidCycle = hub ? hub->GetData().StarBarCycle : -1;
  if (paidCycle < 0 || paidCycle > cycle) {
    // A record from before its cycle was kept: a cycle's end is the next one's start, so flags
    // that stop short of it in a first half are the last cycle's. The first cycle has none before
    // it: the flags are left from a record that was set aside.
    const bool owesLast = cycle > 0 && share < kMarks[0] && wereGetReward[1] && !wereGetReward[2];
    paidCycle = owesLast ? cycle - 1 : cycle;
    if (!owesLast && share < kMarks[0]) wereGetReward = {};
  }
  // Every mark passed since the last look is paid, however far the stars have jumped.
  for (; paidCycle < cycle; ++paidCycle) {
    Pay(paidCycle, 1);
    wereGetReward = {};
  }
  Pay(cycle, share);
  for (int mark = 0; mark < kMarkCount; ++mark) {
    const auto [number, type] = RewardOf(cycle, mark);
    rewardBars[mark]->SetData(number, type);
  }
  StoreFlags();
  // A record that is replaced, as by a download, brings its own.
  if (hub && std::exchange(hub->GetData().StarBarCycle, cycle) != cycle) hub->SaveData();
}

const RewardTurn& BarGetScore::RewardOf(int cycle, int mark) const {
  const int rows = static_cast<int>(listRewards.size());
  const TypeRewardBar& row = listRewards[(cycle + rows) % rows];
  return mark == 0 ? row.turn1 : mark == 1 ? row.turn2 : row.turn3;
}

void BarGetScore::Pay(int cycle, float share) {
  for (int mark = 0; mark < kMarkCount; ++mark) {
    if (share < kMarks[mark] || wereGetReward[mark]) continue;
    const auto [number, type] = RewardOf(cycle, mark);
    if (GameMaster::Instance) GameMaster::Instance->ChangeDataItem(type, number);
    if (NormalReward::Instance) NormalReward::Instance->GetRewardFullInTurn(type, number);
    wereGetReward[mark] = true;
  }
}

void BarGetScore::StoreFlags() const {
  for (int mark = 0; mark < kMarkCount; ++mark) {
    DeviceStore().SetInt(FlagKey(mark), wereGetReward[mark] ? 1 : 0);
  }
}

}  // namespace quindle
