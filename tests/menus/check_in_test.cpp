/*
 * Checks the check-in page: its seven-day table of gifts, the wait between claims, the two videos
 * and the separate daily VIP gift. Cases move the game's clock to pass a period and call Start
 * again to show that claims survive a restart. Many repeat a claim on purpose, because each gift
 * may be paid only once.
 */
#include "core/popup.h"
#include "engine/ui/controls.h"
#include "menus/daily_reward_page.h"
#include "menus/reward_popups.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace quindle {
namespace {

constexpr double kPeriod = 12 * 3600;

class CheckInTest : public GameTest {
 protected:
  // Looked up on each call, since Start builds the game anew.
  static DailyRewardPage& Page() { return Find<DailyRewardPage>(); }
  void CloseTopPopup() {
    game->Back();
    Wait(0.5);
  }
};

TEST_F(CheckInTest, AWeekOfClaimsPaysTheTableInOrderAndStartsAgain) {
  Start();
  // A copy, as the page it comes from is replaced at each Start in the loop.
  const std::vector<DailyReward> week = Page().Login.Rewards;
  // The eighth claim wraps round to the first day, as 7 % 7 is 0.
  for (int claim = 0; claim < 8; ++claim) {
    SCOPED_TRACE(claim);
    const auto [type, value] = week[claim % 7];
    const int before = Hub().Balance(type), blocks = Hub().Balance(TypeReward::Item_Block);
    Wait(0.2);
    if (IsShown("VipReward")) CloseTopPopup();
    // The VIP gift may pay the same kind of item, so its share is measured here and taken off the
    // claim's.
    const int gift = Hub().Balance(type) - before;

    Tap("Claim");
    // Claims again right after the tap; the amounts below hold only if this pays nothing.
    Page().Claim(1);
    EXPECT_EQ(type == TypeReward::Vip ? Saved().Vip : Hub().Balance(type) - before - gift, value);
    // A ray gift brings the same number of blocks with it.
    EXPECT_EQ(Hub().Balance(TypeReward::Item_Block) - blocks,
              type == TypeReward::Item_Ray ? value : 0);
    EXPECT_TRUE(NormalReward::Instance->addinationObjects->ActiveInHierarchy());
    EXPECT_EQ(DeviceStore().GetInt("IndexDaily"), claim % 7 + 1);
    for (int day = 0; day < 7; ++day) {
      EXPECT_EQ(Page()._items[day]->Border->ActiveSelf(), day <= claim % 7);
    }

    Start();
    EXPECT_FALSE(IsShown("DailyRewardPage"));
    // Missed periods cost nothing.
    game->MoveClock(kPeriod * (claim + 1) + 1);
    Start();
  }
}

TEST_F(CheckInTest, TheButtonCountsDownAndComesOnAtZero) {
  StartAtMenu();
  Tap("OpenCheckIn");
  Wait(0.2);
  Tap("Claim");
  Wait(0.2);
  CloseTopPopup();
  CloseTopPopup();
  EXPECT_FALSE(IsShown("CheckInDue"));

  Tap("OpenCheckIn");
  const DateTime claimed{std::stoll(DeviceStore().GetString("TickDaily"))};
  // Leaves 10 hours, 5 minutes and 3.5 seconds of the period, whatever has passed since the claim.
  // After the short wait the text drops the fraction and pads no zeros.
  game->MoveClock(kPeriod - DateTime::Now().SecondsSince(claimed) - (10 * 3600 + 5 * 60 + 3.5));
  Wait(0.1);
  EXPECT_EQ(TextOf("Claim"), "10:5:3");
  EXPECT_FALSE(Page()._btnget->interactable);

  // Leaves a little over 3 seconds, so zero is reached while the page is open.
  game->MoveClock(10 * 3600 + 5 * 60);
  Wait(4);
  EXPECT_EQ(TextOf("Claim"), "Claim");
  EXPECT_TRUE(Page()._btnget->interactable);
  EXPECT_TRUE(IsShown("CheckInDue"));
}

TEST_F(CheckInTest, WithoutTheSwitchAPeriodEndsAtMidnight) {
  Start();
  UpdateTaskController::Instance->IsDailyRewardPerHour = false;
  game->MoveClock(11 * 3600);
  Page().Claim(1);
  Wait(1);
  EXPECT_TRUE(TextOf("Claim").starts_with("0:59:"));
  // About an hour was left, so 3590 seconds stop just short of midnight and 10 more pass it.
  game->MoveClock(3590);
  EXPECT_FALSE(Page().CanGet());
  game->MoveClock(10);
  EXPECT_TRUE(Page().CanGet());
}

TEST_F(CheckInTest, DamagedKeysReadAsNeverClaimed) {
  // The index is negative and the tick count does not fit in 64 bits; the first day's gift must
  // still be on offer.
  options.store = {{"IndexDaily", -3}, {"TickDaily", "99999999999999999999"}};
  Start();
  Wait(0.2);
  Tap("Claim");
  EXPECT_EQ(Hub().Gem(), Page().Login.Rewards[0].Value);
}

TEST_F(CheckInTest, TheVideoPaysOnceAPeriodAndOnlyWhenWatched) {
  Start();
  Wait(3);
  Tap("WatchVideoGetReward");
  SkipVideo(*game);
  EXPECT_EQ(Hub().Gem(), 0);

  Wait(3);
  Tap("WatchVideoGetReward");
  WatchVideo(*game);
  EXPECT_EQ(Hub().Gem(), 50);
  // The restart must not make the video available again within the period.
  Start();
  Wait(4);
  EXPECT_FALSE(Page()._btnVideo->interactable);
  game->MoveClock(kPeriod);
  Wait(0.1);
  EXPECT_TRUE(Page()._btnVideo->interactable);
}

TEST_F(CheckInTest, AClaimByVideoPaysTheSameGiftOnlyWhenWatched) {
  Start();
  Wait(0.2);
  Tap("ClaimByVideo");
  SkipVideo(*game);
  EXPECT_EQ(Hub().Gem(), 0);

  Tap("ClaimByVideo");
  WatchVideo(*game);
  EXPECT_EQ(Hub().Gem(), Page().Login.Rewards[0].Value);
  EXPECT_FALSE(IsShown("X2Reward"));
  EXPECT_FALSE(Page()._btnget->interactable || Page().claimByVideo->interactable);
}

TEST_F(CheckInTest, OnClosingItsPictureFliesToTheMenuEntryAndGoes) {
  Start();
  Wait(0.2);
  CloseTopPopup();
  // About 1.45 seconds after closing, the picture is almost at the entry's icon; shortly
  // afterwards it is gone.
  Wait(0.95);
  ASSERT_TRUE(IsShown("clone"));
  EXPECT_LT(glm::distance(Driver::Find("clone")->Position(),
                          Driver::Find("OpenCheckIn/Icon")->Position()),
            20);
  Wait(0.2);
  EXPECT_FALSE(IsShown("clone"));
}

TEST_F(CheckInTest, TheVipGiftPaysOnceADayHoweverItIsClosed) {
  PlayerData record;
  record.Vip = 4;
  Start(record);
  int days = 0;
  for (const std::string_view way : {"GetVip", "VipReward/Window/ClosePopup", ""}) {
    SCOPED_TRACE(way);
    Wait(0.2);
    ASSERT_TRUE(IsShown("VipReward"));
    way.empty() ? game->Back() : Tap(way);
    // After each way of closing, the gift is asked for again by tap, by Back and by a direct call.
    // Only one payment of 300 may follow.
    game->Tap("GetVip");
    game->Back();
    Find<VipReward>().GetVip();
    Wait(0.5);

    ++days;
    Start();
    EXPECT_FALSE(IsShown("VipReward"));
    EXPECT_EQ(Hub().Gem(), 300 * days);
    EXPECT_EQ(Hub().Balance(TypeReward::Item_RemoveLine), 5 + days);
    EXPECT_EQ(Saved().Vip, 4 - days);
    // Two periods of 12 hours make a full day, so the next VIP gift is due.
    game->MoveClock(2 * kPeriod);
    Start();
  }
}

}  // namespace
}  // namespace quindle
