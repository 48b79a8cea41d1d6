/*
 * Checks how rescue hearts are spent, won back and refilled by the clock. A test seeds the device
 * store first, because the values are read when the game starts, then moves the clock or plays,
 * and compares the live count or the stored one with the expected number.
 */
#include "engine/ui/controls.h"
#include "rescue/rescue_test.h"
#include "support/ads.h"

namespace quindle {
namespace {

class HeartsTest : public RescueTest {
 protected:
  // A negative age gives a stamp in the future, as if the device clock had since been set back.
  std::string StampOf(double secondsAgo) const {
    return std::to_string(options.now->AddSeconds(-secondsAgo).ticks);
  }
  void Store(int hearts, std::string stamp) {
    options.store["heart"] = hearts;
    options.store["last_time_use_heart"] = std::move(stamp);
  }
};

TEST_F(HeartsTest, TheyComeBackByTheClockAndABadClockOrStampTakesNoneAway) {
  // One heart falls due every 900 seconds: 2000 seconds bring two and leave 200 over, so the next
  // is 700 away. Refilling stops at 5, yet a stored 6 is kept, and -7 becomes 0.
  const struct {
    int before;
    std::string stamp;
    int after, secondsToNext;
  } cases[] = {
      {0, StampOf(2000), 2, 700}, {4, StampOf(4000), 5, 900}, {3, StampOf(-90'000), 3, 900},
      {2, "soon", 2, 900},        {-7, "-1", 0, 900},         {6, StampOf(4000), 6, 900},
  };
  for (const auto& [before, stamp, after, secondsToNext] : cases) {
    SCOPED_TRACE(stamp);
    Store(before, stamp);
    Start();
    Wait(1.1);
    EXPECT_EQ(Rescue().heart, after);
    EXPECT_NEAR(Rescue().GetCountDownHeartTime(), secondsToNext, 10);
    game->MoveClock(secondsToNext);
    Wait(1);
    EXPECT_EQ(DeviceStore().GetInt("heart"), after < 5 ? after + 1 : after);
    // Takes back the jump and the two waits, 1.1 + 1 seconds, because the stamps were computed
    // once, before the loop, and must keep their age for the next case.
    game->MoveClock(-secondsToNext - 2.1);
  }
}

TEST_F(HeartsTest, ATrySpendsOneAcrossARestartAndAWinGivesItBack) {
  Play(0);
  EXPECT_NE(DeviceStore().GetString("last_time_use_heart", "0"), "0");
  Break<RescueKeyBrick>();
  EXPECT_EQ(DeviceStore().GetInt("heart"), 5);
  EXPECT_EQ(DeviceStore().GetString("last_time_use_heart"), "0");

  StartAtMenu(Saved());
  Tap("OpenRescue");
  Wait(0.2);
  EXPECT_EQ(TextOf("RescueLevel"), "Level 2");
  Tap("StartRescueMap");
  Start();
  EXPECT_EQ(Rescue().heart, 4);
}

TEST_F(HeartsTest, WithNoneLeftThePopupCountsDownToTheNext) {
  // 900 - 800 leaves 100 seconds, shown as 01:40, and opening the popup may use up a few of them.
  Store(0, StampOf(800));
  OpenPopup(0);
  EXPECT_TRUE(TextOf("Hearts/Count").starts_with("01:3") || TextOf("Hearts/Count") == "01:40");
  Tap("StartRescueMap");
  EXPECT_FALSE(IsShown("Flood"));
  Wait(102);
  EXPECT_EQ(TextOf("Hearts/Count"), "1");
  Tap("StartRescueMap");
  EXPECT_TRUE(IsShown("Flood"));
}

TEST_F(HeartsTest, ALevelThatCannotStartCostsNone) {
  const auto canStart = [] {
    return Handle<Object>(Driver::Find("StartRescueMap"))->Require<Button>().interactable;
  };
  OpenPopup(2, 17);
  EXPECT_EQ(TextOf("Tip"), "Unlock at level 19");
  EXPECT_FALSE(canStart());
  game->Tap("StartRescueMap");
  EXPECT_TRUE(IsShown("PopupRescue"));

  // Levels count from 0, so 5 lies just past the last of the five.
  OpenPopup(5, 40);
  EXPECT_EQ(TextOf("RescueLevel"), "Coming soon");
  EXPECT_FALSE(canStart()) << "there is no level left to start";
  EXPECT_EQ(TextOf("Tip"), "");
  Tap("StartRescueMap");
  Rescue().LoadMap(5);
  Rescue().listMaps[0] = "maps/rescue/missing.txt";
  Rescue().LoadMap(0);
  EXPECT_NE(TextOf("Toast").find("missing.txt"), std::string::npos);
  EXPECT_TRUE(IsShown("PopupRescue"));
  EXPECT_EQ(DeviceStore().GetInt("heart", 5), 5);
}

TEST_F(HeartsTest, AHeartThatCameDueWhilePausedIsCountedBeforeTheReplay) {
  Store(1, "0");
  Play(0);
  Tap("Pause");
  // Play spent the only heart. The one due after 900 seconds pays for the replay, which brings the
  // count back to 0.
  game->MoveClock(901);
  Wait(2);
  Tap("Btn_one");
  PassInterstitial(*game);
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_TRUE(PlayUI::Instance->ActiveSelf());
  EXPECT_EQ(Rescue().heart, 0);
}

TEST_F(HeartsTest, TheAidsAreForTestModeOnly) {
  OpenPopup(0);
  EXPECT_FALSE(IsShown("ChangeLevel"));
  EXPECT_FALSE(IsShown("AddHeart"));
  Tap("StartRescueMap");
  Wait(1);
  EXPECT_FALSE(IsShown("ActiveWinAnim"));

  settings = R"({"test_mode": true})";
  OpenPopup(0);
  Tap("AddHeart");
  Tap("ChangeLevel");
  Tap("Option3");
  Tap("StartRescueMap");
  EXPECT_TRUE(IsShown("BalloonRide"));
  EXPECT_EQ(DeviceStore().GetInt("rescue_level"), 3);
  EXPECT_EQ(Rescue().heart, 4) << "two tries, and one heart added";
  Tap("ActiveWinAnim");
  EXPECT_TRUE(EndsIn(StatePlayPanel::Win));
}

}  // namespace
}  // namespace quindle
