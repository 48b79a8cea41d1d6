// Whole games, played through the menu by the bot.
#include "core/game_controller.h"
#include "support/ads.h"
#include "support/bot_test.h"

namespace quindle {
namespace {

using Outcome = GameResult::Outcome;
using WholeGameTest = BotTest;

// The loop counts levels from 0 while StartLevel and the buttons count from 1, so index 0 is level
// 1.
TEST_F(WholeGameTest, TheFirstLevelsAreWonFromAFreshFolderAndStayWon) {
  Start();
  bot.emplace(*game);
  ASSERT_TRUE(bot->StartLevel(1));
  std::vector<int> stars;
  for (int level = 0; level < 3; ++level) {
    if (level > 0) {
      Wait(3);
      bot->ClosePopups();
      Tap("Btn_Main");
      PassInterstitial(*game);
    }
    ASSERT_EQ(Hub().CurrentLevel(), level);
    const GameResult result = bot->PlayToEnd();
    ASSERT_EQ(result.outcome, Outcome::Won) << "level index " << level;
    stars.push_back(result.stars);
  }

  // Starts the game anew on the same folder, so the stars can only come from what was saved. Three
  // wins must also have opened level 4.
  Start();
  EXPECT_EQ(Saved().Stars, stars);
  EXPECT_TRUE(bot.emplace(*game).StartLevel(4));
}

TEST_F(WholeGameTest, AClassicGameIsLostAndItsScoreKept) {
  StartWithBot();
  ASSERT_TRUE(bot->StartMode(Mode::Classic));
  // A spell of good play earns a score worth keeping before the worst play brings the game to its
  // end.
  bot->PlayToEnd(Bot::Skill::Best, 4);
  const GameResult result = bot->PlayToEnd(Bot::Skill::Worst);
  ASSERT_EQ(result.outcome, Outcome::Lost);
  EXPECT_GT(result.score, 0);

  Wait(0.5);
  Tap("OpenLose");
  Wait(1);
  game->Back();
  PassInterstitial(*game);
  EXPECT_EQ(Saved().HighScoreClassic, result.score);
}

TEST_F(WholeGameTest, AHundredBallsGameIsOneShot) {
  StartWithBot();
  ASSERT_TRUE(bot->StartMode(Mode::_100Ball));
  const GameResult result = bot->PlayToEnd();
  EXPECT_EQ(result.outcome, Outcome::Lost);
  EXPECT_EQ(result.turns, 1);
  EXPECT_GT(result.score, 0);
  // Read while the finish panel is still up, so the record may not wait for the player to leave
  // the game.
  EXPECT_EQ(Saved().HighScore100Ball, result.score);
  EXPECT_TRUE(IsShown("FinishPanel"));
}

TEST_F(WholeGameTest, AGravityGameIsPlayedToItsEnd) {
  StartWithBot();
  ASSERT_TRUE(bot->StartMode(Mode::Gravity));
  const GameResult result = bot->PlayToEnd();
  ASSERT_EQ(result.outcome, Outcome::Lost);
  EXPECT_GT(result.turns, 4);
  // More than one point a turn on average.
  EXPECT_GT(result.score, result.turns);
  EXPECT_TRUE(IsShown("Revive"));
}

TEST_F(WholeGameTest, OneSeedAndOneInputGiveOneStore) {
  const Options fresh = options;
  // The checks inside are EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  const auto play = [&](const char* dataFolder, int seed) {
    Quit();
    // Each run starts from the same untouched options and a folder of its own, so nothing stored
    // by an earlier run can reach a later one.
    options = fresh;
    options.dataFolder = folder.Path() / dataFolder;
    options.seed = seed;
    StartWithBot();
    EXPECT_TRUE(bot->StartMode(Mode::_100Ball));
    bot->PlayToEnd();
    Wait(1);
    game->Back();
    PassInterstitial(*game);
    EXPECT_TRUE(bot->StartLevel(1));
    EXPECT_EQ(bot->PlayToEnd().outcome, Outcome::Won);
    return DeviceStore().Entries();
  };
  const StoreEntries first = play("first", 7);
  EXPECT_EQ(play("second", 7), first);
  // Without a differing seed that gives a differing store, the equality above could hold for a
  // store that ignores the play.
  EXPECT_NE(play("third", 8), first);
}

}  // namespace
}  // namespace quindle
