// The countdowns and daily counts on screen show what is left by the clock that they count, through
// suspends and clock changes, and a new day shows the new day's count. Each case starts from a
// fresh data folder.
#include <fmt/core.h>

#include <cmath>

#include "ads/video_reward.h"
#include "core/local_count_down.h"
#include "menus/main_panel.h"
#include "play/play_test.h"
#include "play/rescue/rescue_map_controller.h"
#include "support/case_table.h"

namespace quindle {
namespace {

// The free balls last this long after their video, in seconds: a period less the second that its
// start counts.
constexpr double kBonusSeconds = 1799;
// 1 March, the 60th day of the year, a minute before midnight.
constexpr const char* kLateOnDay60 = "2026-03-01T23:59:00";

class CountdownTest : public PlayTest, public testing::WithParamInterface<StepCase<CountdownTest>> {
 public:
  void BonusPutAwayInItsLastSecond();
  void BonusLosesNothingToSuspends();
  void BonusPutAwayWithNoWholeSecond();
  void HeartsPopupAcrossASuspendAndAClockChange();
  void ShopAcrossMidnight();
  void PlayScreenAcrossMidnight();

 protected:
  static LocalCountDown& BonusCountDown() { return *Find<MainPanel>()._countDown; }
  static bool IsBonus() { return Board().IsBonus; }

  // Answers the moment of the grant on the wall clock.
  DateTime BuyBonus() {
    EXPECT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
    Tap("WatchVideoBonus");
    Wait(3.1);
    Tap("CloseAd");
    EXPECT_TRUE(game->WaitUntil(IsBonus, 2));
    return DateTime::Now();
  }
  void SuspendFor(double seconds) {
    game->Suspend();
    game->MoveClock(seconds);
    game->Resume();
  }
};

void CountdownTest::BonusPutAwayInItsLastSecond() {
  StartAtMenu(WithLevelsWon(60));
  BuyBonus();
  SuspendFor(10);
  ASSERT_TRUE(game->WaitUntil([] { return BonusCountDown().TimeCount <= 1 + 1e-6; }, 1800));
  Wait(0.5);
  SuspendFor(1);
  Wait(0.1);
  EXPECT_FALSE(IsBonus());
  EXPECT_EQ(TextOf("BonusTime"), "");
  EXPECT_TRUE(Find<MainPanel>()._btnBonus->interactable);

  game->MoveClock(31 * 60);
  ASSERT_TRUE(Hub().PlayGame(60));
  Wait(0.1);
  Begin();
  // Not the 65 of the free balls.
  EXPECT_EQ(Cannon().TotalBall(), 55);
}

void CountdownTest::BonusLosesNothingToSuspends() {
  StartAtMenu();
  const DateTime grant = BuyBonus();
  for (int i = 0; i < 20; ++i) {
    SuspendFor(0.5);
    Wait(0.5 - Time::kFixedStep);
  }
  SuspendFor(100);
  EXPECT_EQ(TextOf("BonusTime"), "27:59");
  ASSERT_TRUE(game->WaitUntil([] { return !IsBonus(); }, kBonusSeconds));
  EXPECT_NEAR(DateTime::Now().SecondsSince(grant), kBonusSeconds, Time::kFixedStep);
}

// As a game before the part-second was kept leaves it, in the last second of the bonus.
void CountdownTest::BonusPutAwayWithNoWholeSecond() {
  options.store = {{"BonusCountDownc", 0},
                   {"BonusCountDownd", 0},
                   {"BonusCountDownl", options.now->AddSeconds(-1).ToString()}};
  StartAtMenu();
  Wait(1);
  EXPECT_FALSE(IsBonus());
  EXPECT_EQ(TextOf("BonusTime"), "");
  EXPECT_TRUE(Find<MainPanel>()._btnBonus->interactable);
}

void CountdownTest::HeartsPopupAcrossASuspendAndAClockChange() {
  const DateTime spent = options.now->AddSeconds(-10);
  options.store = {{"heart", 0}, {"last_time_use_heart", std::to_string(spent.ticks)}};
  StartAtMenu(WithLevelsWon(30));
  // The seconds to the next heart, counting the one under way.
  const auto shown = [spent] {
    const int left = static_cast<int>(std::ceil(RescueMapController::max_time_heart -
                                                DateTime::Now().SecondsSince(spent) - 1e-6));
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
  };
  Tap("OpenRescue");
  Wait(0.2);
  EXPECT_EQ(TextOf("Hearts/Count"), shown());
  SuspendFor(300);
  Wait(0.1);
  EXPECT_EQ(TextOf("Hearts/Count"), shown());
  EXPECT_TRUE(TextOf("Hearts/Count").starts_with("09:")) << TextOf("Hearts/Count");
  game->MoveClock(120);
  Wait(0.1);
  EXPECT_EQ(TextOf("Hearts/Count"), shown());

  Tap("PopupRescue/Window/ClosePopup");
  Wait(0.5);
  Tap("OpenRescue");
  Wait(0.2);
  EXPECT_EQ(TextOf("Hearts/Count"), shown());
  // The heart comes as the count ends.
  game->MoveClock(RescueMapController::max_time_heart);
  Wait(0.1);
  EXPECT_EQ(TextOf("Hearts/Count"), "1");
}

void CountdownTest::ShopAcrossMidnight() {
  options.now = DateTime::Parse(kLateOnDay60);
  options.store = {{"shop", 60}, {"timeWatch", 0}};
  StartAtMenu();
  Tap("OpenShop");
  Wait(0.5);
  EXPECT_FALSE(IsEnabled("WatchToGet"));
  EXPECT_EQ(TextOf("WatchToGet"), "More tomorrow");
  Wait(61);
  EXPECT_TRUE(IsEnabled("WatchToGet"));
  EXPECT_EQ(TextOf("WatchToGet"), "Watch a video");
  EXPECT_EQ(TextOf("VideosLeft"), "10");
}

void CountdownTest::PlayScreenAcrossMidnight() {
  options.now = DateTime::Parse(kLateOnDay60);
  options.store = {{"revive", 60}, {"timeWatchRevive", 0}};
  OpenLevel(WithLevelsWon(5));
  Begin();
  EXPECT_EQ(TextOf("WatchToGet/Count/VideosLeft"), "0");
  Wait(61);
  EXPECT_EQ(TextOf("WatchToGet/Count/VideosLeft"), "10");
}

const StepCase<CountdownTest> kCases[] = {
    {"TheFreeBallsPutAwayInTheirLastSecondHaveEnded", &CountdownTest::BonusPutAwayInItsLastSecond},
    {"TheFreeBallsLoseNoTimeToSuspends", &CountdownTest::BonusLosesNothingToSuspends},
    {"TheFreeBallsPutAwayWithNoWholeSecondLeftHaveEnded",
     &CountdownTest::BonusPutAwayWithNoWholeSecond},
    {"TheHeartsPopupCountsByTheClockThroughASuspendAndAClockChange",
     &CountdownTest::HeartsPopupAcrossASuspendAndAClockChange},
    {"TheShopLeftOpenAtMidnightOffersTheNewDaysVideos", &CountdownTest::ShopAcrossMidnight},
    {"ThePlayScreenAtMidnightShowsTheNewDaysRubyVideos", &CountdownTest::PlayScreenAcrossMidnight},
};

TEST_P(CountdownTest, ShowsWhatIsLeft) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(Countdowns, CountdownTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
