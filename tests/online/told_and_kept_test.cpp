// What the screen tells the player is what the game keeps: rewards that wait their turn beside a
// video, failures reported only where they mean something, and profile choices through slow and
// refusing hosts. Each case starts from a fresh data folder.
#include <fmt/core.h>

#include <atomic>

#include "ads/video_reward.h"
#include "menus/battle_pass.h"
#include "menus/reward_popups.h"
#include "menus/setting.h"
#include "online/profile_data_config.h"
#include "online/profile_info.h"
#include "online_test.h"
#include "support/case_table.h"

namespace quindle {
namespace {

using Popups = std::vector<std::pair<std::string, bool>>;

class ToldAndKept : public OnlineTest, public testing::WithParamInterface<StepCase<ToldAndKept>> {
 public:
  void RewardsWaitForAVideoWatchedBesideThem() { RewardsBesideAVideo(true); }
  void RewardsWaitForAVideoClosedBesideThem() { RewardsBesideAVideo(false); }
  void ARewardThatComesWhileAnotherIsOpenWaits();
  void AScoreRefusedInPlayIsNotToldLater();
  void TheDeviceShowsTheSaveThatWasTaken();
  void AnOfflineRenameSaysItWasNotSent();

 protected:
  // Six star-bar rewards come due at the win; within the first one's close, the finish panel's
  // video under it begins.
  void RewardsBesideAVideo(bool isWatched);
  // The amount of each reward popup as it comes, and whether it offers its Double.
  Popups CollectRewards() {
    Popups popups;
    while (IsShown("RewardPopup") && popups.size() < 9) {
      popups.emplace_back(TextOf("RewardAmount"), IsShown("X2Reward"));
      Tap("CloseReward");
      Wait(0.5);
    }
    return popups;
  }
};

void ToldAndKept::RewardsBesideAVideo(bool isWatched) {
  folder.Write("data/remote_config.json", R"({"gift_code": "level:20:LEVELS"})");
  StartOnline(WithLevelsWon(4));
  Find<Setting>().CheckGiftCode("LEVELS");
  Wait(1);
  ASSERT_TRUE(Hub().PlayGame(0));
  Wait(0.1);
  Begin();
  Win();
  ASSERT_TRUE(game->WaitUntil([] { return IsShown("RewardPopup"); }, 5));
  Wait(0.5);
  ASSERT_EQ(NormalReward::Instance->Waiting(), 5u);
  ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
  const std::string first = TextOf("RewardAmount");
  Tap("CloseReward");
  Wait(0.1);
  Tap("WatchAds20Rubies");
  // Closed early, but after the first reward's close has ended under it.
  if (!isWatched) Wait(1);
  isWatched ? WatchVideo(*game) : SkipVideo(*game);
  Wait(0.5);

  const Popups popups = CollectRewards();
  ASSERT_EQ(popups.size(), isWatched ? 6u : 5u);
  if (isWatched) {
    EXPECT_EQ(popups.front(), (std::pair<std::string, bool>("x20", false)));
  }
  for (std::size_t shown = isWatched; shown < popups.size(); ++shown) {
    EXPECT_TRUE(popups[shown].second) << shown << " " << popups[shown].first;
  }
  EXPECT_NE(first, "");
}

// The second claim comes in the frame in which the first one's popup opens, when presses still go
// through to the page under it.
void ToldAndKept::ARewardThatComesWhileAnotherIsOpenWaits() {
  PlayerData record = WithStarsWon(30);
  record.BattlePassPremium = true;
  StartAtMenu(record);
  const auto& rows = Find<BattlePassConfig>().BattlePass;
  int premium = 0, free = 0;
  for (const BattlePassRowData& row : rows) {
    if (row.starUnlock > 30) break;
    premium += row.premiumRuby;
    free += row.freeRuby;
  }
  Tap("OpenBattlePass");
  Wait(0.2);
  Tap("ClaimPremium");
  Find<BattlePassConfig>().ClaimFree();
  Wait(0.5);
  EXPECT_EQ(CollectRewards(),
            (Popups{{fmt::format("x{}", premium), true}, {fmt::format("x{}", free), true}}));
}

void ToldAndKept::AScoreRefusedInPlayIsNotToldLater() {
  peer.AnswerBy([](const WebPeer::Request& request) -> std::optional<Reply> {
    if (request.head.starts_with("PUT /score")) return Reply{500, R"({"message":"server down"})"};
    return Reply{200, "ok"};
  });
  StartMode(Mode::Classic);
  Board().AllBricks().front()->TakeHit(kLethalHit, false, true);
  Lose();
  Tap("OpenLose");
  Wait(1);
  ASSERT_GT(Hub().HighScoreClassic(), 0);
  ASSERT_EQ(peer.TakeRequests().size(), 1u);
  Tap("Btn_one");
  PassInterstitial(*game);
  Wait(1);
  EXPECT_EQ(TakeMessage(), "");
}

void ToldAndKept::TheDeviceShowsTheSaveThatWasTaken() {
  // The first save is held and taken 3 s later; the one made meanwhile is refused.
  std::atomic<int> saves = 0;
  peer.AnswerBy([&](const WebPeer::Request& request) -> std::optional<Reply> {
    if (!request.head.starts_with("PUT /user")) return Reply{200, "ok"};
    switch (++saves) {
      case 1: return std::nullopt;
      case 2: return Reply{500, "error: the server is down"};
      default: return Reply{200, "ok"};
    }
  });
  StartOnline({});
  Go({"OpenProfile", "Avatar3", "SetData"});
  Tap("OpenProfile");
  Wait(0.1);
  Go({"Avatar5", "SetData"});
  Wait(2.5);
  ASSERT_TRUE(peer.AnswerLatestSilent({200, "ok"}));
  ASSERT_TRUE(game->WaitUntil([&] { return saves == 2; }, 5));
  Wait(0.5);
  EXPECT_EQ(ProfileDataConfig::GetCurrentAvatar(), 3);
  EXPECT_EQ(TakeMessage(), "error: the server is down");

  // The refused choice is sent again at the next start.
  peer.TakeRequests();
  Start();
  Wait(0.5);
  const auto requests = peer.TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find(R"("avatar":5)"), std::string::npos) << requests[0].body;
  EXPECT_EQ(ProfileDataConfig::GetCurrentAvatar(), 5);
}

void ToldAndKept::AnOfflineRenameSaysItWasNotSent() {
  options.store.erase("name");
  UsePeer(R"(, "probe_host": "")");
  StartAtMenu();
  const std::string name = ProfileDataConfig::GetCurrentName();
  Go({"OpenProfile", "NameField"});
  game->Type("Zed");
  Go({"SetData"});
  EXPECT_EQ(TakeMessage(), kNoConnection);
  EXPECT_EQ(TextOf("Plate/PlayerName"), name);
  EXPECT_TRUE(peer.TakeRequests().empty());

  // Online, the first post carries the new name.
  UsePeer();
  Start();
  Wait(0.5);
  const auto requests = peer.TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find(fmt::format(R"("name":"{}Zed")", name)), std::string::npos)
      << requests[0].body;
}

const StepCase<ToldAndKept> kCases[] = {
    {"RewardsWaitForAVideoWatchedBesideThem", &ToldAndKept::RewardsWaitForAVideoWatchedBesideThem},
    {"RewardsWaitForAVideoClosedBesideThem", &ToldAndKept::RewardsWaitForAVideoClosedBesideThem},
    {"ARewardThatComesWhileAnotherIsOpenWaits",
     &ToldAndKept::ARewardThatComesWhileAnotherIsOpenWaits},
    {"AScoreRefusedInPlayIsNotToldLater", &ToldAndKept::AScoreRefusedInPlayIsNotToldLater},
    {"TheDeviceShowsTheSaveThatWasTaken", &ToldAndKept::TheDeviceShowsTheSaveThatWasTaken},
    {"AnOfflineRenameSaysItWasNotSent", &ToldAndKept::AnOfflineRenameSaysItWasNotSent},
};

TEST_P(ToldAndKept, AsShown) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(Online, ToldAndKept, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
