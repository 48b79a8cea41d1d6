/*
 * Plays through the trip map and the Christmas list as a player would, from the menu entry to a
 * level, its finish panel and back. The Open helpers build a record and start the game online, and
 * the cases then read the screen, the running hub and the saved record. Chest cases also restart
 * the game, to show that a payment is remembered.
 */
#include "board/map_loaders.h"
#include "bot/bot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "play/maps/christmas_map.h"
#include "play/maps/trip_map.h"
#include "play/play_test.h"

namespace quindle {
namespace {

class MapsTest : public PlayTest {
 protected:
  void Open(std::string_view entry) {
    Tap(entry);
    Wait(0.2);
  }
  // The nth entry of redStars belongs to the nth stop. Stops past the end of the list have not
  // been won yet.
  void OpenTrip(int levelsWon, std::vector<int> redStars = {}) {
    PlayerData record = WithLevelsWon(levelsWon);
    record.StarsRed = std::move(redStars);
    StartOnline(record);
    Open("OpenInterestTrip");
  }
  void OpenChristmas(int levelsWon, std::vector<int> balls = {}) {
    // The 500 is the ruby balance that the price and chest checks start from.
    PlayerData record = Player(levelsWon, 500);
    record.XmasBall = std::move(balls);
    StartOnline(record);
    Open("OpenChristmas");
  }
  void RestartAndOpen(std::string_view entry) {
    Start();
    ClosePopups();
    Open(entry);
  }
  // A button of the finish panel.
  void Leave(std::string_view button) {
    // Popups that the win brings up are closed first, and the button may lead through an
    // interstitial before the next screen comes.
    Wait(2.5);
    ClosePopups();
    Tap(button);
    PassInterstitial(*game);
    Wait(0.2);
  }
  // The second press follows in the very next frame.
  void DoubleTap(std::string_view name) {
    // The point is taken once, before the first press, so the second press lands on the same spot
    // even if the button has been disabled or covered by then.
    const auto point = Driver::ReachablePoint(*Handle<Object>(Driver::Find(name)));
    ASSERT_TRUE(point) << name;
    for (int tap = 0; tap < 2; ++tap) {
      game->Press(*point);
      game->Release();
    }
    Wait(0.2);
  }
  // Being shown is not enough: a stop scrolled out of the view has no point that a press can
  // reach.
  static bool IsInView(std::string_view name) {
    const Object* object = Driver::Find(name);
    return object && Driver::ReachablePoint(*object);
  }
  static int CountShown(std::string_view parent, std::string_view sprite) {
    const auto images = Handle<Object>(Driver::Find(parent))->GetAllInChildren<Image>();
    return static_cast<int>(std::ranges::count_if(images, [&](const Image* image) {
      return image->IsShown() && image->sprite.Name() == sprite;
    }));
  }
};

TEST_F(MapsTest, TripStopsShowTheirStarsTheirBadgeOrTheirLock) {
  // With 29 levels won stop 3 is open, as it needs 20, and stop 4 is one level short of its 30.
  // The total is 2 + 3 stars out of 20 stops times 3.
  OpenTrip(29, {2, 3});
  EXPECT_EQ(CountShown("Stop1", "icons/star_red"), 2);
  EXPECT_EQ(CountShown("Stop1", "icons/star_empty"), 1);
  EXPECT_FALSE(IsShown("Stop1/OpenLevel/Open/New"));
  EXPECT_TRUE(IsShown("Stop3/OpenLevel/Open/New"));
  EXPECT_EQ(CountShown("Stop3", "icons/star_empty"), 0);
  EXPECT_EQ(TextOf("Stop4/OpenLevel/Locked"), "Lv 30");
  EXPECT_FALSE(IsEnabled("Stop4/OpenLevel"));
  EXPECT_EQ(TextOf("RedStars"), "5/60");

  // One press of Back closes the map alone and must not go on to ask about quitting.
  game->Back();
  Wait(0.5);
  EXPECT_FALSE(IsShown("InterestMap"));
  EXPECT_FALSE(IsShown("QuitPopup"));
}

TEST_F(MapsTest, TripOpensAtTheFirstLockOrWhereItWasLeft) {
  // 120 levels open stop 13, which needs exactly 120, and leave stop 14 as the first lock.
  OpenTrip(120);
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_TRUE(IsInView("Stop13/OpenLevel"));
    EXPECT_TRUE(IsInView("Stop14/OpenLevel"));
    // Scrolled back to the start, so the second opening has to find the lock again by itself.
    Find<MapPositionController>().scrollRect->SetOffset(0);
    ClosePopups();
    Open("OpenInterestTrip");
  }

  // Stop 20 needs 190 levels, so no lock is left to scroll to and the offset from the last visit
  // must hold.
  Hub().GetData().Stars.resize(190, 1);
  Find<MapPositionController>().scrollRect->SetOffset(700);
  ClosePopups();
  Open("OpenInterestTrip");
  EXPECT_EQ(Find<MapPositionController>().scrollRect->Offset(), 700);
}

TEST_F(MapsTest, TripIsPlayedFromTheMenuAndLeadsBackToItsMap) {
  // 25 levels open stops 1 to 3. Btn_Main after stop 2 goes on to stop 3, and after stop 3 it
  // falls back to the map, because stop 4 needs 30.
  OpenTrip(25);
  Open("Stop2/OpenLevel");
  ASSERT_TRUE(Ui().PreviewIsShow());
  EXPECT_FALSE(IsShown("ChristmasLook"));
  const GameResult result = Bot(*game).PlayToEnd();
  ASSERT_EQ(result.outcome, GameResult::Outcome::Won);

  Leave("Btn_Main");
  EXPECT_EQ(GetMapData::Instance->CurrentLevelRed(), 3);
  Begin();
  Win();
  // The fourth stop is still locked.
  Leave("Btn_Main");
  ASSERT_TRUE(IsShown("InterestMap"));
  EXPECT_EQ(CountShown("Stop2", "icons/star_red"), result.stars);
  EXPECT_GE(CountShown("Stop3", "icons/star_red"), 1);

  Open("Stop1/OpenLevel");
  Begin();
  Win();
  Leave("Btn_one");
  EXPECT_TRUE(IsInView("Stop1/OpenLevel"));
  EXPECT_EQ(TextOf("RedStars"), std::to_string(Saved().TotalStarsRed()) + "/60");
}

TEST_F(MapsTest, TripChestShowsItsContentsUntilItIsEarned) {
  OpenTrip(25, {3, 2});
  const int rubies = Hub().Gem();
  // Opened twice, so that cells left over from the first opening would show up as more than two.
  for (int opening = 0; opening < 2; ++opening) {
    Open("Chest0/CheckReward");
    EXPECT_EQ(TextOf("PopupBonus/Window/Sheet/Progress"), "5/6");
    const auto cells = Find<PopupBonus>().parentItem->Children();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Require<ItemBonusTrip>().numberTxt->GetText(), "x100");
    EXPECT_EQ(cells[1]->Require<ItemBonusTrip>().icon->sprite.Name(), "icons/bcoin");
    Tap("CloseBonus");
    Wait(0.5);
  }
  EXPECT_EQ(Hub().Gem(), rubies);
  // Looking at the contents must not mark the chest as taken.
  EXPECT_FALSE(DeviceStore().HasKey("Chest0"));
}

TEST_F(MapsTest, TripChestPaysOnce) {
  OpenTrip(25, {3, 3});
  const PlayerData before = Saved();
  DoubleTap("Chest0/CheckReward");
  EXPECT_TRUE(IsShown("ChestRewardPopup"));
  EXPECT_EQ(Saved().Gem, before.Gem + 100);
  EXPECT_EQ(Saved().BCoin, before.BCoin + 15);

  RestartAndOpen("OpenInterestTrip");
  EXPECT_FALSE(IsEnabled("Chest0/CheckReward"));
  EXPECT_FALSE(IsShown("OpenInterestTrip/ChestBadge"));
  // Called directly, past the disabled button: the method itself has to refuse a second payment
  // after a restart.
  Find<BtnChest>().OpenReward();
  EXPECT_EQ(Hub().Gem(), before.Gem + 100);
}

TEST_F(MapsTest, ChristmasRowsTellWhatCanBePlayed) {
  OpenChristmas(21, {3, 1, 2});
  // Three balls make a row Done, while one or two leave it playable at a price. Level n needs 10 +
  // 3 * (n - 1) levels won, so with 21 won level 4 (19) can be played and level 5 (22) cannot. The
  // total is 3 + 1 + 2 out of 42 levels times 3.
  const struct {
    const char* row;
    const char* text;
    const char* price;
    int balls;
    bool isEnabled;
  } rows[] = {{"XmasLevel1", "Done", nullptr, 3, false},
              {"XmasLevel2", "", "50", 1, true},
              {"XmasLevel3", "", "150", 2, true},
              {"XmasLevel4", "Play", nullptr, 0, true},
              {"XmasLevel5", "Unlock Level 22", nullptr, 0, false}};
  auto& list = *Find<PopupXmas>().loopListView;
  EXPECT_EQ(list.ItemCount(), 42);
  EXPECT_EQ(TextOf("Baubles"), "6/126");
  // The rows come back from the pool in another order.
  list.MoveToItem(41, 0);
  list.MoveToItem(0, 0);
  for (const auto& expected : rows) {
    SCOPED_TRACE(expected.row);
    const auto& row = Handle<Object>(Driver::Find(expected.row))->Require<LevelXmasSingle>();
    EXPECT_EQ(row.unlockTxt->GetText(), expected.text);
    EXPECT_EQ(row.unlockBtn->interactable, expected.isEnabled);
    EXPECT_EQ(CountShown(expected.row, "play/bauble"), expected.balls);
    // A hidden price counts as empty text, to match the rows that expect none.
    EXPECT_EQ(row.rubyTxt->IsShown() ? row.rubyTxt->GetText() : "",
              expected.price ? expected.price : "");
  }

  Open("XmasLevel2/LoadLevel");
  EXPECT_EQ(GetMapDataXmas::Instance->CurrentLevelXmas(), 2);
  EXPECT_TRUE(Ui().PreviewIsShow());
  // Opening the preview of a priced row does not take the rubies yet.
  EXPECT_EQ(Hub().Gem(), 500);
}

TEST_F(MapsTest, ChristmasIsPlayedFromTheMenuAndLeadsBackToItsList) {
  // 18 levels open Christmas levels 1 to 3, the third at 16. Going on from level 3 therefore meets
  // the lock of level 4, which needs 19.
  OpenChristmas(18);
  Open("XmasLevel1/LoadLevel");
  EXPECT_TRUE(IsShown("ChristmasLook"));
  const GameResult result = Bot(*game).PlayToEnd();
  ASSERT_EQ(result.outcome, GameResult::Outcome::Won);
  Leave("Btn_one");
  EXPECT_FALSE(IsShown("ChristmasLook"));
  EXPECT_EQ(CountShown("XmasLevel1", "play/bauble"), result.stars);

  Open("XmasLevel2/LoadLevel");
  Begin();
  Win();
  Leave("Btn_Main");
  EXPECT_EQ(GetMapDataXmas::Instance->CurrentLevelXmas(), 3);
  Begin();
  Win();
  Leave("Btn_Main");
  EXPECT_EQ(TextOf("XmasLocked/Window/Sheet/Message"),
            "Win level 19 on the main map to unwrap Christmas level 4.");
  Tap("CloseLocked");
  Wait(0.5);
  EXPECT_TRUE(IsInView("XmasLevel2/LoadLevel"));
  EXPECT_EQ(TextOf("Baubles"), std::to_string(Saved().TotalXmasBall()) + "/126");

  ClosePopups();
  // A main level after Christmas ones must bring back the normal mode and drop the Christmas look.
  Open("Level19");
  EXPECT_EQ(Hub().currentMode, Mode::Normal);
  EXPECT_FALSE(IsShown("ChristmasLook"));
}

TEST_F(MapsTest, ChristmasChestPaysOnce) {
  // Nine balls reach the chest at 9 but not the one at 30. Its 100 rubies take the balance from
  // 500 to 600, once, though the button is pressed twice.
  OpenChristmas(20, {3, 3, 3});
  EXPECT_TRUE(IsShown("OpenChristmas/ChestBadge"));
  EXPECT_FALSE(IsEnabled("XmasChest30/OpenReward"));
  DoubleTap("XmasChest9/OpenReward");
  EXPECT_TRUE(IsShown("ChestRewardPopup"));
  EXPECT_EQ(Saved().Gem, 600);

  RestartAndOpen("OpenChristmas");
  EXPECT_TRUE(DeviceStore().HasKey("chestxmas9"));
  EXPECT_EQ(Find<ChestXmas>().status, ChestXmas::Status::Opened);
  EXPECT_FALSE(IsEnabled("XmasChest9/OpenReward"));
  Find<ChestXmas>().OpenReward();
  EXPECT_EQ(Hub().Gem(), 600);
}

TEST_F(MapsTest, SleighWaitsForALonePopupAndLandsWhateverInterruptsIt) {
  StartOnline(WithLevelsWon(10));
  const auto& intro = Find<ButtonXmasShow>();
  Tap("OpenSettings");
  // The Christmas popup is open here, but the settings are open too, so the intro must hold back.
  Find<PopupXmas>().SetActive(true);
  Wait(1);
  EXPECT_FALSE(intro.fadeBG->ActiveSelf());
  ClosePopups();

  Open("OpenChristmas");
  EXPECT_TRUE(intro.fadeBG->ActiveSelf());
  // Leaves for a level and returns while the intro is under way. It must still end at its target
  // with the fade and the effect switched off.
  Open("XmasLevel1/LoadLevel");
  Tap("LeaveLevel");
  Wait(3.5);
  ASSERT_TRUE(IsShown("Target/Sleigh"));
  EXPECT_EQ(intro.object().Position(), intro.target->Position());
  EXPECT_FALSE(intro.fadeBG->ActiveSelf());
  EXPECT_FALSE(intro.childEff->ActiveSelf());
}

}  // namespace
}  // namespace quindle
