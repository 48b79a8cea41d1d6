// What the player earns in play is paid and counted once, by the level's own rules, whatever comes
// between: a restart, a pause, a replay or an undo.
#include <fmt/core.h>

#include "core/game_controller.h"
#include "engine/world.h"
#include "menus/bar_get_score.h"
#include "menus/pig_bank.h"
#include "menus/quest.h"
#include "menus/setting.h"
#include "platform/store.h"
#include "play/play_test.h"
#include "support/case_table.h"

namespace quindle {
namespace {

class EarnedCounts : public PlayTest, public testing::WithParamInterface<StepCase<EarnedCounts>> {
 public:
  // From the preview of a level to the revive offer.
  void LoseAGame() {
    Begin();
    BuildTower(30);
    Lose();
  }

  // A score exactly on the three-star threshold earns two stars, in the bank as in the record.
  void BankCountsTheStarsOfTheLevel() {
    OpenLevel(Player(10, 0));
    Begin();
    GameController::Instance->SetScoreStar({1600, 2450});
    Ui().SetScoreStar(1600, 2450);
    const auto breakAll = [] {
      for (BaseBrick* brick : Board().AllBricks()) brick->TakeHit(kLethalHit, false, true);
      GameController::Instance->SetScore(2450);
      return State() == StatePlayPanel::Win;
    };
    ASSERT_TRUE(game->WaitUntil(breakAll, 60));
    PigBank::Instance->CloseCompletePig();
    EXPECT_EQ(Saved().Stars.at(10), 2);
    EXPECT_EQ(Saved().PigBankRubies, PigBank::CalRubies(10, 2));
  }

  // Leaving a preview is no game; a game begun is the one game of the trial.
  void SkinTrialLastsOnePlayedGame() {
    StartOnline({});
    Tap("OpenShop");
    Tap("OpenTabBall");
    Tap("Flower20/Actions/WathAdsBall");
    WatchVideo(*game);
    ClosePopups();
    ASSERT_TRUE(Hub().PlayGame(0));
    Wait(0.1);
    Tap("LeaveLevel");
    Wait(0.5);
    EXPECT_EQ(Saved().BallType, BallType::Flower);

    ASSERT_TRUE(Hub().PlayGame(0));
    Wait(0.1);
    Begin();
    Hub().EndPlay();
    EXPECT_EQ(Saved().BallType, BallType::Sphere);
  }

  // Rewarded videos that load but fail to show: the revive goes on at its ruby price.
  void ReviveAfterAFailedVideoCostsRubies() {
    settings = R"({"ads_show_failure": "rewarded"})";
    OpenLevel(Player(6, 300));
    LoseAGame();
    EXPECT_EQ(TextOf("Revive/Face/Row/Price"), "Free");
    Tap("Revive");
    Wait(0.1);
    EXPECT_EQ(TextOf("Revive/Face/Row/Price"), "100");
    Tap("Revive");
    EXPECT_EQ(State(), StatePlayPanel::Play);
    EXPECT_EQ(Hub().Gem(), 200);
  }

  // A replay from the pause panel is a new game, whose first paid revive costs 100 again.
  void ReplayFromPauseRevivesAtTheFirstPrice() {
    settings = R"({"ads_no_fill": "rewarded"})";
    OpenLevel(Player(6, 300));
    LoseAGame();
    Tap("Revive");
    ASSERT_EQ(Hub().Gem(), 200);
    Tap("Pause");
    Tap("Btn_one");
    PassInterstitial(*game);
    LoseAGame();
    EXPECT_EQ(TextOf("Revive/Face/Row/Price"), "100");
    Tap("Revive");
    EXPECT_EQ(Hub().Gem(), 100);
  }

  // Balls and blocks bought for a turn, and a dice ball still on its way as the shot leaves, are
  // all back after an undo of that turn, and nothing is paid twice.
  void UndoGivesBackTheTurnAsBought() {
    PlayerData record = Player(40, 200);
    record.Items.assign(5, 1);
    OpenLevel(record);
    Begin();
    BuildTower(8);
    const auto blocks = [] {
      int count = 0;
      for (const BaseBrick* brick : World::Current().Root().GetAllInChildren<BaseBrick>())
        count += brick->ActiveInHierarchy() && !brick->CalculateScore;
      return count;
    };
    const int stock = Cannon().TotalBall();
    Tap("UseAddBall");
    Tap("UseBlock");
    Tap("WatchAddGet10Ball");
    WatchVideo(*game);
    game->Tap("DiceHide");
    ASSERT_TRUE(game->WaitUntil([] { return IsEnabled("DiceHide"); }, 3.1));
    const int face = std::stoi(TextOf("DiceHide/Plate"));
    const int balls = Cannon().TotalBall() + face;
    Tap("DiceHide");
    const int blocksBefore = blocks();
    ASSERT_EQ(blocksBefore, 5);
    Shoot();
    Wait(0.3);
    Tap("FunctionUndo");
    Wait(2);
    EXPECT_EQ(Cannon().TotalBall(), balls);
    EXPECT_EQ(blocks(), blocksBefore);
    EXPECT_EQ(Saved().Items, (std::vector{0, 1, 0, 1, 1}));
    EXPECT_EQ(Saved().Gem, 0);

    // The bought balls and blocks are for one turn still.
    PassTurn();
    EXPECT_EQ(Cannon().TotalBall(), stock + face);
    EXPECT_EQ(blocks(), 0);
  }

  // A gift code that opens levels raises the stars; the bar takes its look when the menu is back.
  void RedeemLevelsAndLook(int levels, int stars) {
    folder.Write("data/remote_config.json",
                 fmt::format(R"({{"gift_code": "level:{}:STARS"}})", levels));
    StartAtMenu(WithStarsWon(stars));
    Find<Setting>().CheckGiftCode("STARS");
    Wait(1);
    ASSERT_TRUE(Hub().PlayGame(0));
    Wait(0.1);
    Tap("LeaveLevel");
    Wait(0.5);
  }
  // The amounts of the reward popups, as they come one after the other.
  std::vector<std::string> CollectRewards() {
    std::vector<std::string> amounts;
    while (IsShown("RewardPopup") && amounts.size() < 9) {
      amounts.push_back(TextOf("RewardAmount"));
      Tap("CloseReward");
      Wait(0.5);
    }
    return amounts;
  }

  // From 14 to 23 stars: the half and the three quarters, each with its popup and its Double.
  void StarBarShowsRewardsDueTogetherInTurn() {
    RedeemLevelsAndLook(8, 14);
    EXPECT_EQ(Hub().Gem(), 100);
    EXPECT_EQ(TextOf("RewardAmount"), "x100");
    Tap("CloseReward");
    Wait(0.5);
    EXPECT_EQ(TextOf("RewardAmount"), "x60");
    Tap("X2Reward");
    WatchVideo(*game);
    EXPECT_EQ(Hub().Balance(TypeReward::bCoin), 120);
    EXPECT_EQ(CollectRewards(), std::vector<std::string>{"x120"});
  }

  // From 22 stars to 46: the rest of the first cycle and the half of the second are all paid.
  void StarBarPaysAJumpIntoTheNextCycle() {
    RedeemLevelsAndLook(16, 22);
    EXPECT_EQ(CollectRewards(), (std::vector<std::string>{"x60", "x50", "x60"}));
    EXPECT_EQ(Hub().Balance(TypeReward::bCoin), 120);
    EXPECT_EQ(Hub().Balance(TypeReward::yCoin), 50);
    BarGetScore::Instance->LoadData();
    EXPECT_FALSE(IsShown("RewardPopup"));
  }

  // Three sessions of 50 s count two whole minutes, and the completed mission lights its badge.
  void TimeMissionCountsEverySession() {
    options.store = {
        {"questdaily", 60},
        {"listquestdaily", Quest::ToJson({{"Time", 0, 10, 40, EventID::OnOnTime10Minutes}})}};
    const auto minutes = [] {
      return Quest::FromJson(DeviceStore().GetString("listquestdaily"))
          .at(0)
          .value()
          .currentProcess;
    };
    for (int session = 0; session < 3; ++session) {
      Start();
      Wait(50);
    }
    Start();
    EXPECT_EQ(minutes(), 2);
    EXPECT_FALSE(IsShown("MissionComplete"));
    Wait(7.5 * 60);
    EXPECT_EQ(minutes(), 10);
    EXPECT_TRUE(IsShown("MissionComplete"));
  }
};

TEST_P(EarnedCounts, AreKept) { RunStep(*this); }

const StepCase<EarnedCounts> kCases[] = {
    {"BankCountsTheStarsOfTheLevel", &EarnedCounts::BankCountsTheStarsOfTheLevel},
    {"SkinTrialLastsOnePlayedGame", &EarnedCounts::SkinTrialLastsOnePlayedGame},
    {"ReviveAfterAFailedVideoCostsRubies", &EarnedCounts::ReviveAfterAFailedVideoCostsRubies},
    {"ReplayFromPauseRevivesAtTheFirstPrice", &EarnedCounts::ReplayFromPauseRevivesAtTheFirstPrice},
    {"UndoGivesBackTheTurnAsBought", &EarnedCounts::UndoGivesBackTheTurnAsBought},
    {"StarBarShowsRewardsDueTogetherInTurn", &EarnedCounts::StarBarShowsRewardsDueTogetherInTurn},
    {"StarBarPaysAJumpIntoTheNextCycle", &EarnedCounts::StarBarPaysAJumpIntoTheNextCycle},
    {"TimeMissionCountsEverySession", &EarnedCounts::TimeMissionCountsEverySession},
};

INSTANTIATE_TEST_SUITE_P(Play, EarnedCounts, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
