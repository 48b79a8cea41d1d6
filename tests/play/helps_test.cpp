/*
 * Plays games through the screen to pin down what each help costs, when it is offered and what it
 * leaves behind. A case starts from a record with a chosen level and ruby count, taps buttons by
 * name, and compares the live balance in Hub() or the stored one in Saved() with exact sums. A
 * level opens on its preview, so Begin() comes before anything that needs the board in play.
 * Opening a level or mode starts the game anew, which some cases use as a restart.
 */
#include "board/show_direction.h"
#include "core/event_bus.h"
#include "engine/ui/canvas.h"
#include "play/play_test.h"

namespace quindle {
namespace {

class HelpsTest : public PlayTest {
 protected:
  static bool HasGoldenAim() { return Ui()._showDirControl->IsGoldenAim(); }

  // Goes from a level in play back to its preview by way of the pause panel. The level is not
  // begun, so callers go on with Begin() or a button of the preview.
  void ReplayFromPause() {
    game->Back();
    Tap("Btn_one");
    PassInterstitial(*game);
    Wait(0.1);
  }
};

TEST_F(HelpsTest, TheFirstReviveIsAVideoAndThenThePriceRises) {
  OpenLevel(Player(6, 350));
  Begin();
  // One brick a row, so three bricks fewer means three rows gone.
  BuildTower(30);
  Lose();
  EXPECT_EQ(TextOf("Revive/Face/Row/Price"), "Free");
  Tap("Revive");
  SkipVideo(*game);
  EXPECT_EQ(State(), StatePlayPanel::Lose);

  const int bricks = BrickCount();
  Tap("Revive");
  WatchVideo(*game);
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_EQ(BrickCount(), bricks - 3);
  EXPECT_EQ(Hub().Gem(), 350);

  // After the free revive the price climbs by 100 each time: 350 - 100 = 250, then 250 - 200 = 50.
  // The next costs 300, so the last tap takes nothing and the game stays lost.
  for (const int left : {250, 50}) {
    Lose();
    Tap("Revive");
    EXPECT_EQ(Hub().Gem(), left);
    EXPECT_EQ(State(), StatePlayPanel::Play);
  }
  Lose();
  EXPECT_EQ(TextOf("NextPrice"), "300");
  Tap("Revive");
  EXPECT_EQ(Hub().Gem(), 50);
  EXPECT_EQ(State(), StatePlayPanel::Lose);
}

TEST_F(HelpsTest, AReviveClearsTheLineInTheEndlessModesAndARefusalRecordsTheScore) {
  for (const Mode mode : {Mode::Classic, Mode::Gravity}) {
    StartMode(mode);
    Lose();
    Tap("Revive");
    WatchVideo(*game);
    for (const BaseBrick* brick : Board().AllBricks()) {
      // The modes lose at opposite ends: Classic at the bottom, Gravity at the top. Bricks that
      // give no score or are not standing may remain.
      const bool isOnLine = mode == Mode::Classic ? brick->RestY() <= -8 : brick->RestY() >= 1;
      EXPECT_FALSE(brick->CalculateScore && brick->IsStanding() && isOnLine) << NameOf(mode);
    }
    Lose();
    GameController::Instance->SetScore(1234);
    game->Back();
    Wait(0.5);
    EXPECT_TRUE(IsShown("FinishPanel"));
    EXPECT_EQ(mode == Mode::Classic ? Saved().HighScoreClassic : Saved().HighScoreGravity, 1234);
  }
}

TEST_F(HelpsTest, AReviveAlsoTakesBricksThatIgnoreEffectsAndMayWinTheLevel) {
  OpenLevel(Player(6, 0));
  Begin();
  // A revive takes three rows and the tower has just three, so the board is empty and the level
  // counts as won.
  BuildTower(3, BrickCode::kLaserBomb);
  Lose();
  Tap("Revive");
  WatchVideo(*game);
  Wait(2);
  EXPECT_EQ(State(), StatePlayPanel::Win);
  EXPECT_EQ(Saved().GetLevel(), 7);
}

TEST_F(HelpsTest, UndoCostsTwoHundredAndTheBoardDoesNotStep) {
  // One ruby short of two undos: the first leaves 399 - 200 = 199.
  OpenLevel(Player(6, 399));
  Begin();
  BuildTower(3);
  const float lowest = Board().AllBricks().front()->RestY();
  Shoot();
  Tap("FunctionUndo");
  EXPECT_FALSE(game->Tap("FunctionUndo"));
  // Longer than the 1.9 seconds PassTurn() gives a step, so a board that still moved would show in
  // the brick's height.
  Wait(2);
  EXPECT_EQ(Saved().Gem, 199);
  EXPECT_EQ(Board().AllBricks().front()->RestY(), lowest);
  Shoot();
  EXPECT_FALSE(IsEnabled("FunctionUndo"));
}

TEST_F(HelpsTest, GravityUndoIsPaidByAVideo) {
  StartMode(Mode::Gravity, Player(6, 500));
  EXPECT_FALSE(IsEnabled("FunctionUndo"));
  const int bricks = BrickCount();
  PassTurn();
  Tap("FunctionUndo");
  WatchVideo(*game);
  EXPECT_EQ(BrickCount(), bricks);
  // 500 rubies would cover the 200 that an undo costs in a level, so the unchanged balance shows
  // that the video alone paid.
  EXPECT_EQ(Hub().Gem(), 500);
  EXPECT_FALSE(IsEnabled("FunctionUndo"));
  EXPECT_TRUE(CanAim());
}

TEST_F(HelpsTest, GoldenAimIsOneVideoPerRunAndThenFiftyRubiesPerLevel) {
  OpenLevel(Player(6, 120));
  Begin();
  Tap("UseGoldenAimInLevel");
  // A skipped video does not use up the offer: the next tap shows a video again and takes no
  // rubies.
  SkipVideo(*game);
  EXPECT_FALSE(HasGoldenAim());
  EXPECT_TRUE(CanAim());
  Tap("UseGoldenAimInLevel");
  WatchVideo(*game);
  EXPECT_TRUE(HasGoldenAim());
  EXPECT_EQ(Hub().Gem(), 120);

  // A resume keeps it; a replay does not.
  game->Back();
  game->Back();
  EXPECT_TRUE(HasGoldenAim());
  ReplayFromPause();
  EXPECT_FALSE(HasGoldenAim());
  Begin();
  Tap("UseGoldenAimInLevel");
  // A second tap in the same level must not charge again: 120 - 50 = 70, not 20.
  game->Tap("UseGoldenAimInLevel");
  EXPECT_TRUE(HasGoldenAim());
  EXPECT_EQ(Hub().Gem(), 70);

  ReplayFromPause();
  // Buying the aim on the preview also starts the level, so Begin() is not called here.
  Tap("TryUseGoldenAim2");
  Wait(0.5);
  EXPECT_TRUE(HasGoldenAim());
  EXPECT_FALSE(Ui().PreviewIsShow());
  EXPECT_EQ(Hub().Gem(), 20);

  ReplayFromPause();
  // 20 rubies do not meet the price of 50, so the preview stays open and nothing is taken.
  Tap("TryUseGoldenAim2");
  Wait(0.5);
  EXPECT_FALSE(HasGoldenAim());
  EXPECT_TRUE(Ui().PreviewIsShow());
  EXPECT_EQ(Hub().Gem(), 20);
}

TEST_F(HelpsTest, GoldenAimIsFreeOnLevelFiveAndIntroducedOnLevelSix) {
  OpenLevel(Player(4, 100));
  EXPECT_FALSE(IsShown("TryUseGoldenAim2"));
  EXPECT_TRUE(IsShown("GoldenAimFree"));
  Begin();
  EXPECT_TRUE(HasGoldenAim());
  // This reference is used again on level six, which needs the game to run on without a restart.
  // Red is 1 while the aim is on and 0.5 while it is off.
  const Image& indicator = *Ui()._showDirControl->_goldenAim;
  EXPECT_EQ(indicator.color.r, 1);
  Win();
  ClosePopups();
  Tap("Btn_Main");
  PassInterstitial(*game);
  EXPECT_TRUE(IsShown("GoldenAimIntro"));
  Begin();
  EXPECT_FALSE(HasGoldenAim());
  EXPECT_EQ(indicator.color.r, 0.5f);
  Wait(2.1);
  EXPECT_FALSE(IsShown("GoldenAimIntro"));
}

TEST_F(HelpsTest, GoldenAimFacesFollowTheConnectionUnlessItIsOwned) {
  const auto face = [] {
    for (const char* name : {"Tick", "VideoFace", "TryUseGoldenAim"}) {
      if (IsShown(std::string("UseGoldenAimInLevel/") + name)) return std::string(name);
    }
    return std::string("none");
  };
  // Posts the event directly, so the faces can be switched without touching a real connection.
  const auto connect = [](bool isOnline) {
    EventDispatcherExtension::PostEvent(EventID::OnInternetChange, isOnline);
  };

  OpenLevel(Player(9, 100));
  Begin();
  connect(false);
  EXPECT_EQ(face(), "TryUseGoldenAim");
  connect(true);
  EXPECT_EQ(face(), "VideoFace");
  EXPECT_TRUE(IsEnabled("UseGoldenAimInLevel"));

  PlayerData owner = Player(9, 100);
  owner.GoldenAim = true;
  OpenLevel(owner);
  EXPECT_FALSE(IsShown("TryUseGoldenAim2"));
  Begin();
  for (const bool isOnline : {false, true}) {
    connect(isOnline);
    EXPECT_EQ(face(), "Tick");
    EXPECT_FALSE(IsEnabled("UseGoldenAimInLevel"));
  }
  EXPECT_TRUE(HasGoldenAim());
  Tap("UseGoldenAimInLevel");
  EXPECT_EQ(Hub().Gem(), 100);
  EXPECT_FALSE(AdIsOnScreen());
}

TEST_F(HelpsTest, RubyVideosAreLimitedPerDayAndPerShowingOfThePanel) {
  // The count belongs to the day stored beside it, so with today's number one video is left today.
  options.store["revive"] = options.now->DayOfYear();
  options.store["timeWatchRevive"] = 1;
  StartMode(Mode::Classic);
  Tap("WatchToGet");
  WatchVideo(*game);
  Tap("CloseReward");
  Wait(0.5);
  Tap("WatchToGet");
  Wait(0.2);
  EXPECT_FALSE(AdIsOnScreen());
  EXPECT_EQ(Saved().Gem, 20);

  Tap("Pause");
  // The pause panel still pays although the count above is used up.
  Tap("WatchAds20Rubies");
  WatchVideo(*game);
  EXPECT_EQ(Saved().Gem, 40);
  EXPECT_FALSE(IsEnabled("WatchAds20Rubies"));
  EXPECT_EQ(Time::Scale(), 0);

  StartMode(Mode::Classic);
  EXPECT_EQ(TextOf("VideosLeft"), "0");
  game->MoveClock(86'400);
  StartMode(Mode::Classic);
  EXPECT_EQ(TextOf("VideosLeft"), "10");
}

TEST_F(HelpsTest, EachEntryRollsTheDiceOnceAndAddsTheBallsShown) {
  OpenLevel(Player(6, 0));
  // The first entry is tapped on the preview, the second in the level that Begin() opens at the
  // end of the loop.
  for (const std::string entry : {"WatchAdsAddBall", "WatchAddGet10Ball"}) {
    const int balls = Cannon().TotalBall();
    Tap(entry);
    WatchVideo(*game);
    // An early tap, whose result is ignored. It must not close the dice, as the wait below needs
    // the button still there.
    game->Tap("DiceHide");
    ASSERT_TRUE(game->WaitUntil([] { return IsEnabled("DiceHide"); }, 3.1));
    const int face = std::stoi(TextOf("DiceHide/Plate"));
    Tap("DiceHide");
    EXPECT_EQ(CanAim(), !Ui().PreviewIsShow());
    Wait(1.5);
    EXPECT_EQ(Cannon().TotalBall(), balls + face) << entry;
    EXPECT_FALSE(IsShown(entry) && IsEnabled(entry));
    if (Ui().PreviewIsShow()) Begin();
  }
}

TEST_F(HelpsTest, EveryItemComesFromStockAndThenCostsAHundred) {
  PlayerData record = Player(40, 550);
  record.Items.assign(5, 1);
  OpenLevel(record);
  Begin();
  BuildTower(8);
  const std::array items{"UseBlock", "UseRay", "UseAddBall", "UseQuake", "UseRemoveLine"};
  // Stock pays for the first round, so 550 stays. Five items at 100 take the second to 50, and the
  // third can pay for none.
  for (const int rubiesLeft : {550, 50, 50}) {
    // Read before the round's purchases, since the balance falls during them.
    const bool canPay = Hub().Gem() >= 100;
    for (const char* item : items) {
      Tap(item);
      EXPECT_EQ(IsEnabled(item), !canPay) << item;
      Ui().shopPage->SetActive(false);
    }
    EXPECT_EQ(Saved().Gem, rubiesLeft);
    EXPECT_EQ(Saved().Items, std::vector(5, 0));
    // The quake is ready again within the turn, while a used block waits for the next one, hence
    // PassTurn() at the end.
    Wait(1.6);
    EXPECT_TRUE(IsEnabled("UseQuake"));
    EXPECT_EQ(IsEnabled("UseBlock"), !canPay);
    PassTurn();
  }
}

TEST_F(HelpsTest, ANewlyUnlockedItemIsFreeUntilTheApplicationEnds) {
  PlayerData record = Player(9, 150);
  record.Items.assign(5, 0);
  OpenLevel(record);
  Wait(1);
  EXPECT_FALSE(DeviceStore().HasKey("FirstEffect_4"));
  Begin();
  EXPECT_FALSE(IsEnabled("UseQuake"));
  EXPECT_EQ(TextOf("UseRemoveLine/Item/Tag/Number"), "FREE");
  EXPECT_FALSE(IsShown("UseRemoveLine/Item/Tag/Price"));
  Tap("UseRemoveLine");
  EXPECT_EQ(Hub().Gem(), 150);

  // The restart ends the free use, so the same item now costs 150 - 100 = 50.
  OpenLevel(record);
  Begin();
  EXPECT_FALSE(IsShown("clone"));
  Tap("UseRemoveLine");
  EXPECT_EQ(Hub().Gem(), 50);
}

TEST_F(HelpsTest, BoostersPromiseOnlyWhatIsSwitchedOnAndMustBeBought) {
  options.store["NewItem"] = 400;
  PlayerData record = Player(20, 450);
  record.NewItems = {1, 0, 0};
  OpenLevel(record);
  Tap("ToggleRocket");
  // An odd number of taps leaves the toggle on. One booster is in stock, so the pending total is a
  // single price of 400, not 800 and not a sum over the taps.
  for (int taps = 0; taps < 5; ++taps) Tap("ToggleLaserBomb");
  EXPECT_EQ(Hub().totalGemNewItems, 400);
  // 450 - 400 leaves 50, too little for another booster at 400, so this one stays off.
  Tap("ToggleCrossBomb");
  Ui().shopPage->SetActive(false);
  EXPECT_FALSE(IsShown("ToggleCrossBomb/On"));

  Begin();
  EXPECT_EQ(Saved().Gem, 50);
  EXPECT_EQ(Saved().NewItems, std::vector(3, 0));
  EXPECT_EQ(Hub().totalGemNewItems, 0);
  // After the highest price it starts again.
  EXPECT_EQ(DeviceStore().GetInt("NewItem"), 100);
  ReplayFromPause();
  EXPECT_FALSE(IsShown("ToggleLaserBomb/On"));
}

}  // namespace
}  // namespace quindle
