/*
 * Plays through the main menu as a user would: the dock and its level locks, the hints and badges,
 * the balance counters, the back key, the mode chooser and the video bonus. State is put in place
 * through the player record, the device store or the game clock, and the result is read from what
 * the screen shows. Several cases start the game again halfway to tell what is saved from what
 * lives only in memory. The last case checks the scale between the canvas and the world.
 */
#include "ads/video_reward.h"
#include "board/board.h"
#include "core/event_bus.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/main_panel.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class MainMenuTest : public GameTest {
 protected:
  static bool IsBonusOffered() { return Find<MainPanel>()._btnBonus->interactable; }

  // Waits for a loaded ad first, because the bonus is granted at the end of a watched video. A
  // failed ASSERT leaves just this helper, not the test that called it.
  void BuyBonus() {
    ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
    Tap("WatchVideoBonus");
    WatchVideo(*game);
  }
};

TEST_F(MainMenuTest, EachFeatureOpensAtItsLevel) {
  const std::pair<std::string, int> features[] = {
      {"Rescue", 9}, {"Album", 20}, {"InterestTrip", 25}, {"Leaderboard", 50}};
  StartAtMenu();
  for (const auto& [name, level] : features) {
    // Tries both sides of the limit. Rescue opens at 9: with 7 levels won the newest is 8 and the
    // lock shows, with 8 won it is 9 and the button shows.
    for (const int reached : {level - 1, level}) {
      Hub().GetData().Stars.assign(reached - 1, 1);
      // Hiding the scene first makes GoToMenu show it anew, so the dock is worked out from the
      // changed record.
      UIManager::Instance->_mainScene->SetActive(false);
      UIManager::Instance->GoToMenu();
      EXPECT_EQ(IsShown("Dock/Open" + name), reached == level) << name;
      EXPECT_EQ(IsShown("Dock/Locked" + name), reached != level) << name;
    }
  }
}

TEST_F(MainMenuTest, TheUnlockEventOpensOnlyTheTripAndTheLeaderboard) {
  StartAtMenu();
  // The event carries the level reached. 49 is enough for the trip at 25 but not for the
  // leaderboard at 50. The album and the rescue stay locked although 49 is past their limits, as
  // this event does not refresh them.
  EventDispatcherExtension::PostEvent(EventID::OnNewLevelUnlock, 49);
  EXPECT_TRUE(IsShown("Dock/OpenInterestTrip"));
  EXPECT_FALSE(IsShown("Dock/OpenLeaderboard"));
  EventDispatcherExtension::PostEvent(EventID::OnNewLevelUnlock, 50);
  EXPECT_TRUE(IsShown("Dock/OpenLeaderboard"));
  EXPECT_TRUE(IsShown("LockedAlbum"));
  EXPECT_TRUE(IsShown("LockedRescue"));
}

TEST_F(MainMenuTest, ALockExplainsItselfForThreeSecondsFromTheLastTap) {
  StartAtMenu();
  Tap("LockedRescue");
  Wait(2);
  Tap("LockedAlbum");
  // 4.5 seconds after the first tap and 2.5 after the second. The album hint runs until second 5,
  // so a timer left over from the first tap, due at second 3, must not have closed it.
  Wait(2.5);
  EXPECT_FALSE(IsShown("HintRescue"));
  EXPECT_EQ(TextOf("HintAlbum"), "Reach level 20 to open the photo album");
  Wait(1);
  EXPECT_FALSE(IsShown("LockHint"));

  // The start of a game kills the fade; the hint must not be stuck there afterwards.
  Tap("LockedAlbum");
  Tap("OpenModePopup");
  Wait(0.1);
  Tap("ModeClassic");
  Hub().EndPlay();
  EXPECT_FALSE(IsShown("LockHint"));
}

TEST_F(MainMenuTest, ANewBadgeGoesForGoodOnceItsFeatureIsOpened) {
  // A stored 0 still counts as new, as the leaderboard badge after the restart shows. The trip has
  // no entry at first and is marked as seen by the tap.
  options.store["newLeaderboard"] = 0;
  StartAtMenu(WithLevelsWon(49));
  EXPECT_TRUE(IsShown("OpenInterestTrip/New"));
  Tap("Dock/OpenInterestTrip");
  EXPECT_FALSE(IsShown("OpenInterestTrip/New"));
  Start();
  EXPECT_FALSE(IsShown("OpenInterestTrip/New"));
  EXPECT_TRUE(IsShown("OpenLeaderboard/New"));
}

TEST_F(MainMenuTest, BalancesCountOnFromWhatTheyShowAndEndExactly) {
  StartAtMenu();
  // Lets the first count to the starting balance finish, so that it does not mix with the one
  // measured below.
  Wait(0.6);
  Hub().ChangeDataItem(TypeReward::Gem, 1000);
  Wait(0.1);
  const int partWay = std::stoi(TextOf("Header/RubyBar"));
  EXPECT_TRUE(partWay > 0 && partWay < 1000) << partWay;
  // The balance is back at 0 while the bar is still part way up. The new count has to go down from
  // the number on screen; one that began at 1000 would show more than partWay after a single
  // frame.
  Hub().ChangeDataItem(TypeReward::Gem, -1000);
  game->Frame();
  EXPECT_LT(std::stoi(TextOf("Header/RubyBar")), partWay);

  // A float cannot hold 2000000001 and would give 2000000000, so the last step must write the
  // exact integer.
  Hub().ChangeDataItem(TypeReward::bCoin, 2'000'000'001);
  // Kills the running counts. The bars must still arrive at the true balances instead of staying
  // on a number in between.
  tween::KillAll();
  Wait(0.6);
  EXPECT_EQ(TextOf("Header/RubyBar"), "0");
  EXPECT_EQ(TextOf("Header/BCoinBar"), "2000000001");
}

TEST_F(MainMenuTest, TheBackKeyAsksToQuitOnlyWhenNothingElseIsOpen) {
  StartAtMenu();
  Tap("OpenSettings");
  // With the settings open, this press closes them and asks nothing; the next one, with no popup
  // left, brings up the question.
  game->Back();
  Wait(0.5);
  EXPECT_FALSE(AnyWithTag(kPopupTag));

  game->Back();
  Wait(0.1);
  Tap("Stay");
  Wait(0.5);
  EXPECT_FALSE(IsShown("QuitPopup"));
  EXPECT_FALSE(World::Current().QuitIsRequested());

  game->Back();
  Wait(0.1);
  Tap("Quit");
  EXPECT_TRUE(World::Current().QuitIsRequested());
}

TEST_F(MainMenuTest, TheChooserShowsEachBestScoreAndStartsItsMode) {
  // Three different scores, so that a card showing another mode's record is caught.
  PlayerData record;
  record.HighScoreClassic = 11;
  record.HighScore100Ball = 22;
  record.HighScoreGravity = 33;
  StartAtMenu(record);
  const std::tuple<std::string, Mode, std::string> cards[] = {{"ModeClassic", Mode::Classic, "11"},
                                                              {"Mode100Ball", Mode::_100Ball, "22"},
                                                              {"ModeGravity", Mode::Gravity, "33"}};
  for (const auto& [card, mode, best] : cards) {
    Tap("OpenModePopup");
    Wait(0.1);
    EXPECT_EQ(TextOf(card + "/Best"), best);
    Tap(card);
    const UIManager& screens = *UIManager::Instance;
    EXPECT_EQ(Hub().currentMode, mode);
    EXPECT_TRUE(screens.IsPlayScene());
    EXPECT_FALSE(IsShown("Menu/MainPanel"));
    // Gravity play has its own controller and goes without the border; the other two modes have it
    // the other way round.
    EXPECT_EQ(screens._fightGravityController->ActiveSelf(), mode == Mode::Gravity);
    EXPECT_EQ(screens._border->ActiveSelf(), mode != Mode::Gravity);
    Hub().EndPlay();
    EXPECT_FALSE(IsShown("ModePopup"));
  }
}

TEST_F(MainMenuTest, TheBonusRunsOnDuringPlayAndEndsWithItsCountdown) {
  StartAtMenu();
  ASSERT_TRUE(game->WaitUntil(VideoReward::HasRewardVideo));
  Tap("WatchVideoBonus");
  // A video that is broken off earns nothing, and the offer has to remain usable for the second
  // try.
  SkipVideo(*game);
  EXPECT_FALSE(GenFollowData::Instance->IsBonus);

  BuyBonus();
  EXPECT_TRUE(GenFollowData::Instance->IsBonus);
  Hub().PlayGame(Mode::Classic);
  game->Suspend();
  // The bonus lasts half an hour, so 1780 seconds away from the game leave about 20. Time spent
  // suspended counts, and the wait of 20 seconds below is just enough to reach "0:1".
  game->MoveClock(1780);
  game->Resume();
  Hub().EndPlay();
  EXPECT_FALSE(IsBonusOffered());
  EXPECT_TRUE(game->WaitUntil([] { return TextOf("BonusTime") == "0:1"; }, 20));
  Wait(2.2);
  EXPECT_EQ(TextOf("BonusTime"), "");
  EXPECT_TRUE(IsBonusOffered());
  EXPECT_FALSE(GenFollowData::Instance->IsBonus);
}

TEST_F(MainMenuTest, TheBonusCountdownSurvivesARestartAndDoesNotRepeat) {
  StartAtMenu();
  BuyBonus();
  Start();
  Wait(2);
  EXPECT_TRUE(TextOf("BonusTime").starts_with("29:"));
  EXPECT_FALSE(IsBonusOffered());

  Quit();
  // The clock is set between two runs, so this time passes while the game is closed. 2000 seconds
  // are more than the 1800 of the bonus, which must be over and not begin again.
  options.now = options.now->AddSeconds(2000);
  Start();
  Wait(2);
  EXPECT_EQ(TextOf("BonusTime"), "");
  EXPECT_TRUE(IsBonusOffered());
}

TEST_F(MainMenuTest, TheBoardKeepsItsSizeOnTheCanvasAtEveryAspect) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1200), Vec2(720, 960)}) {
    options.size = size;
    Start();
    const float halfHeight = Camera::Main()->orthographicSize;
    // Canvas units per world unit: the orthographic size is half the visible height, hence the 2.
    // The ratio has to be equal at 9:16, 9:20 and 3:4, or the board would no longer fit the
    // interface drawn around it.
    EXPECT_NEAR(Canvas::Size().y / (2 * halfHeight), 92.69, 0.02) << size.x << "x" << size.y;
    EXPECT_EQ(PlayUI::Instance->orthographicSize, halfHeight);
  }
}

}  // namespace
}  // namespace quindle
