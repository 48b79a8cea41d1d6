// What the player earned is kept, once, through suspends, kills, restarts, midnight and a clock
// that moves. Each case starts from a fresh data folder.
#include <filesystem>

#include "ads/video_reward.h"
#include "menus/daily_reward_page.h"
#include "menus/main_panel.h"
#include "menus/pig_bank.h"
#include "menus/reward_popups.h"
#include "play/play_test.h"
#include "support/case_table.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// The steps are public because the table below takes pointers to them. Start() restarts after an
// orderly quit, while Kill() goes back to the files as they were before the quit, so anything that
// only the quit saves is lost.
class KeptTest : public PlayTest, public testing::WithParamInterface<StepCase<KeptTest>> {
 public:
  void SuspendedDouble();
  void BonusWithItsCountdown();
  void RubyVideosAcrossMidnight();
  void BestAtTheReviveOffer();
  void CheckInWithAClockSetBack();
  void NoDoubleForAClaimByVideo();
  void MessagesWaitTheirTurn();
  void BankFillKeptWithTheWin();
};

void KeptTest::SuspendedDouble() {
  Start();
  Wait(0.3);
  Tap("Claim");
  Wait(0.5);
  Tap("X2Reward");
  ASSERT_TRUE(AdIsOnScreen());
  Wait(3.2);
  Tap("CloseAd");
  // Must follow the close at once: a wait here would let the close's delayed step pay first, and
  // the suspend would not be tested.
  game->Suspend();
  EXPECT_EQ(Saved().Gem, 400);
  game->Resume();
  // Gives the delayed step time to run; it must not pay a second time.
  Wait(2);
  EXPECT_EQ(TextOf("RewardAmount"), "x400");
  EXPECT_EQ(Hub().Gem(), 400);
  game->Suspend();
  Kill();
  EXPECT_EQ(Hub().Gem(), 400);
}

void KeptTest::BonusWithItsCountdown() {
  StartAtMenu(WithLevelsWon(60));
  ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
  Tap("WatchVideoBonus");
  WatchVideo(*game);
  // As a cloud download reloads the scene.
  World::Current().ReloadScene();
  Wait(1);
  EXPECT_TRUE(Board().IsBonus);
  Start();
  Wait(1);
  ASSERT_TRUE(Hub().PlayGame(60));
  Wait(0.1);
  Begin();
  EXPECT_EQ(Cannon().TotalBall(), 65);

  // Kill() shows that the end of the bonus was written when the game was lost, not left to the
  // quit.
  Lose();
  Kill();
  Wait(1);
  EXPECT_FALSE(Board().IsBonus);
  EXPECT_EQ(TextOf("BonusTime"), "");
  EXPECT_TRUE(Find<MainPanel>()._btnBonus->interactable);
}

void KeptTest::RubyVideosAcrossMidnight() {
  // One left of each on 1 March, the 60th day.
  options.now = DateTime::Parse("2026-03-01T23:59:00");
  options.store = {{"revive", 60}, {"timeWatchRevive", 1}, {"shop", 60}, {"timeWatch", 1}};
  OpenLevel(WithLevelsWon(5));
  Begin();
  // Two minutes from 23:59 lead into day 61 while the game runs, so the new day has to be noticed
  // without a restart.
  game->MoveClock(120);
  ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
  Tap("WatchToGet");
  WatchVideo(*game);
  // A new day's 10 less this video is 9; yesterday's count would have given 1 - 1 = 0.
  EXPECT_EQ(DeviceStore().GetInt("timeWatchRevive"), 9);
  EXPECT_EQ(DeviceStore().GetInt("revive"), 61);

  ClosePopups();
  Hub().EndPlay();
  Wait(0.5);
  // The shop keeps its own day and count, so it has to make the same change by itself.
  Tap("OpenShop");
  Wait(0.5);
  ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
  Tap("WatchToGet");
  WatchVideo(*game);
  EXPECT_EQ(DeviceStore().GetInt("timeWatch"), 9);
  EXPECT_EQ(DeviceStore().GetInt("shop"), 61);
}

void KeptTest::BestAtTheReviveOffer() {
  // Classic is ended by the system while suspended, Gravity by a quit.
  for (const Mode mode : {Mode::Classic, Mode::Gravity}) {
    StartMode(mode);
    const std::vector<BaseBrick*> bricks = Board().AllBricks();
    ASSERT_FALSE(bricks.empty());
    // Ensures a score above zero, as the turns in Lose() call their balls back at once and might
    // score nothing.
    bricks.front()->TakeHit(kLethalHit, false, true);
    Lose();
    ASSERT_TRUE(IsShown("Revive"));
    const int score = GameController::Instance->Score();
    ASSERT_GT(score, 0);
    mode == Mode::Classic ? (game->Suspend(), Kill()) : Start();
    EXPECT_EQ(mode == Mode::Classic ? Hub().HighScoreClassic() : Hub().HighScoreGravity(), score);
  }
}

void KeptTest::CheckInWithAClockSetBack() {
  Start();
  Wait(0.3);
  Tap("Claim");
  CloseOpenPopups();
  const int claimed = Hub().Gem();
  ASSERT_GT(claimed, 0);

  // The saved check-in now lies three days ahead of the clock.
  game->MoveClock(-3 * 86'400);
  Start();
  Wait(0.3);
  EXPECT_FALSE(IsShown("DailyRewardPage"));
  Tap("OpenCheckIn");
  Wait(0.3);
  // The 12 hours run from the restart, less the moment spent since, without the three days on top.
  EXPECT_TRUE(TextOf("Claim").starts_with("11:59:")) << TextOf("Claim");
  game->Tap("Claim");
  EXPECT_EQ(Hub().Gem(), claimed);
  game->MoveClock(12 * 3600 + 1);
  Wait(0.3);
  EXPECT_TRUE(Find<DailyRewardPage>().CanGet());
}

void KeptTest::NoDoubleForAClaimByVideo() {
  Start();
  Wait(0.3);
  const std::vector<DailyReward>& week = Find<DailyRewardPage>().Login.Rewards;
  const auto pair = std::ranges::find(week, TypeReward::Item_Ray, &DailyReward::TypeReward);
  ASSERT_TRUE(pair != week.begin() && pair != week.end());
  // Stores one less than the index, for example 2 for index 3. A reward in first place would give
  // -1, hence the check against begin().
  DeviceStore().SetInt("IndexDaily", static_cast<int>(pair - week.begin()) - 1);
  Tap("Claim");
  Wait(0.3);
  // Shows that an ordinary claim does offer a double, so its absence after the claim by video
  // means something.
  ASSERT_TRUE(IsShown("X2Reward"));
  CloseOpenPopups();

  game->MoveClock(12 * 3600 + 1);
  Wait(0.3);
  Tap("OpenCheckIn");
  Wait(0.3);
  Tap("ClaimByVideo");
  WatchVideo(*game);
  EXPECT_TRUE(IsShown("RewardPopup"));
  EXPECT_FALSE(IsShown("X2Reward"));
}

void KeptTest::MessagesWaitTheirTurn() {
  fs::create_directories(options.dataFolder);
  folder.Write("data/remote_config.json", R"({"popup_custom": "1 Double stars today"})");
  // Cut off in the middle, so the record cannot be parsed and the notice falls due at start-up.
  options.store["Player"] = "{\"Gem\":9";
  Start();
  // Before the notice of the damaged record, and past the remote message.
  ASSERT_TRUE(Hub().PlayGame(0));
  // Long enough for a message to appear, yet neither may come up over a running game.
  Wait(3);
  EXPECT_FALSE(IsShown("MessagePopup"));
  Hub().EndPlay();
  Wait(0.5);
  EXPECT_TRUE(TextOf("Sheet/Message").starts_with("Your saved progress could not be read."));
  Tap("CloseMessage");
  Wait(0.5);
  // Closing the first message brings up the second, without the number that leads it in the
  // config.
  EXPECT_EQ(TextOf("Sheet/Message"), "Double stars today");
  Tap("CloseMessage");
  Wait(0.5);
  EXPECT_FALSE(IsShown("MessagePopup"));
}

void KeptTest::BankFillKeptWithTheWin() {
  OpenLevel({});
  Begin();
  Win();
  Wait(1);
  ASSERT_TRUE(PigBank::Instance->IsPigBankShow());
  Kill();
  EXPECT_GT(Hub().GetStar(0), 0);
  // Worked out from the saved stars, so the case holds for whatever number the win gave.
  EXPECT_EQ(Hub().PigBankRubies(), PigBank::CalRubies(0, Hub().GetStar(0)));
}

// A step runs only through its row here, so a new method needs one too.
const StepCase<KeptTest> kCases[] = {
    {"AnEarnedDoubleSurvivesASuspendedGameThatIsEnded", &KeptTest::SuspendedDouble},
    {"TheFreeBallsLastAsLongAsTheirCountdownAndAGameOverEndsBoth",
     &KeptTest::BonusWithItsCountdown},
    {"EachDayStartsWithItsFullCountOfRubyVideos", &KeptTest::RubyVideosAcrossMidnight},
    {"TheBestScoreIsKeptWhenTheGameEndsAtTheReviveOffer", &KeptTest::BestAtTheReviveOffer},
    {"ACheckInLaterThanTheClockCountsAsMadeNow", &KeptTest::CheckInWithAClockSetBack},
    {"AClaimByVideoOffersNoDouble", &KeptTest::NoDoubleForAClaimByVideo},
    {"MessagesWaitTheirTurnAndNoneIsDropped", &KeptTest::MessagesWaitTheirTurn},
    {"TheBankFillIsKeptWithTheWin", &KeptTest::BankFillKeptWithTheWin},
};

// GoogleTest builds a new fixture for each row, so members changed by one case do not reach the
// next.
TEST_P(KeptTest, EndsAsEarned) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(Kept, KeptTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
