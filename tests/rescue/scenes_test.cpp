/*
 * Plays the rescue levels through to their endings and checks that the board, the picture above it
 * and the panels agree on the outcome. Most tests skip real aiming: WasteShot starts the level's
 * limit, Break destroys the brick that decides the level, and EndsIn waits for the state to leave
 * Play. The others tap the puzzle's buttons or let the bot play, and several interrupt a running
 * scene to see what stops and what resumes.
 */
#include "board/ball.h"
#include "bot/bot.h"
#include "engine/render/world_renderers.h"
#include "engine/ui/controls.h"
#include "menus/ui_manager.h"
#include "play/finish_panel.h"
#include "play/rescue/rescue_scenes.h"
#include "rescue/rescue_test.h"
#include "support/world_test.h"

namespace quindle {
namespace {

using enum StatePlayPanel;

// The parameter is the level's index, which picks both the map to play and the scene in
// listLevels.
class EveryRescueLevel : public RescueTest, public testing::WithParamInterface<int> {
 protected:
  static std::string_view Pose() {
    return Rescue().listLevels[std::size_t(GetParam())]->skeMainCharAnimation->CurrentAnimation();
  }

  // The world y that any ball has reached.
  float highest = -100;
};

TEST_P(EveryRescueLevel, TheFirstOutcomeHoldsAndStopsTheCountdown) {
  RescueTest::Play(GetParam());
  WasteShot();
  // No time passes between the two breaks, so the order of the calls alone decides the outcome.
  // The second half swaps them.
  Break<RescueDeathBrick>();
  Break<RescueKeyBrick>();
  const int time = Board().time;
  ASSERT_TRUE(EndsIn(Lose));
  Wait(6);
  EXPECT_EQ(State(), Lose);
  EXPECT_EQ(Board().time, time);
  EXPECT_EQ(Rescue().levelSelected, GetParam());
  EXPECT_NE(Pose(), "cheer");

  Tap("Btn_Main");
  Wait(1);
  // Five hearts, less one for the first try and one for the replay. The win below returns one,
  // which makes 4.
  EXPECT_EQ(Rescue().heart, 3);
  WasteShot();
  Break<RescueKeyBrick>();
  Break<RescueDeathBrick>();
  ASSERT_TRUE(EndsIn(Win));
  EXPECT_EQ(Pose(), Rescue().listLevels[std::size_t(GetParam())]->winAnimation);
  Wait(6);
  EXPECT_EQ(State(), Win);
  EXPECT_EQ(Rescue().levelSelected, GetParam() + 1);
  EXPECT_EQ(Rescue().heart, 4);
}

TEST_P(EveryRescueLevel, TheBotWinsItFromTheMenuAndNoBallGetsBehindThePicture) {
  RescueTest::Play(GetParam());
  Object::Create("Lookout").Add<Probe>().updated = [this] {
    for (const Ball* ball : Hub()._objectInGame->GetAllInChildren<Ball>()) {
      highest = std::max(highest, ball->object().Position().y);
    }
  };
  // A lost attempt costs a heart and Btn_Main replays the level, so the hearts limit how many
  // attempts the bot gets.
  for (int attempt = 1; Bot(*game, attempt).PlayToEnd().outcome != GameResult::Outcome::Won;
       ++attempt) {
    ASSERT_EQ(State(), Lose);
    ASSERT_GT(Rescue().heart, 0);
    Tap("Btn_Main");
  }
  EXPECT_EQ(Rescue().levelSelected, GetParam() + 1);

  const Rect picture = *Driver::ScreenRect(Rescue().listLevels[0]->object());
  // Proves that balls really flew, since highest starts at -100. Screen y grows downwards, so the
  // next check keeps even the highest ball below the picture's lower edge.
  EXPECT_GT(highest, -5);
  EXPECT_GT(Camera::Main()->WorldToScreen({0, highest, 0}).y, picture.max.y);
}

INSTANTIATE_TEST_SUITE_P(, EveryRescueLevel, testing::Range(0, 5));

TEST_F(RescueTest, TheWaterOutlastsAPauseAndIsFullWhenTheTimeIsUp) {
  Play(0);
  const SpriteRenderer& water = *Find<Lvl1_Rescue>().water;
  WasteShot();
  Wait(10);
  game->Back();
  Wait(0.1);
  const float paused = water.size.y;
  Wait(20);
  EXPECT_FALSE(IsShown("Flood"));
  EXPECT_EQ(water.size.y, paused);

  Tap("Btn_Main");
  ASSERT_TRUE(game->WaitUntil([] { return Board().time == 1; }, 60));
  Wait(0.9);
  EXPECT_TRUE(IsShown("Flood"));
  // Sampled 0.9 seconds into the last second, a moment before the end, hence the tolerance.
  EXPECT_NEAR(water.size.y, 5.01, 0.03);
  EXPECT_EQ(Find<Lvl1_Rescue>().skeWaterAnimation->CurrentAnimation(), "roar");
  EXPECT_TRUE(EndsIn(Lose));
}

TEST_F(RescueTest, TheLastShotLosesAMoveLimitedLevel) {
  Play(1);
  for (int shots = Board().move; shots > 0; --shots) {
    EXPECT_FALSE(Board().IsGameOver());
    WasteShot();
  }
  EXPECT_TRUE(EndsIn(Lose));
  Wait(0.5);
  EXPECT_FALSE(PlayUI::Instance->_FinishPanel->confetti->IsPlaying());
}

TEST_F(RescueTest, NoUndoIsSoldForTheLastShot) {
  Play(1);
  // Plenty of gems rule out the price as the reason for a disabled button. What changes is the
  // move count: 1 after the first shot, 0 after the second.
  Hub().ChangeDataItem(TypeReward::Gem, 1000);
  const Button& undo = *PlayUI::Instance->_btnUndo;
  Board().move = 2;
  WasteShot();
  EXPECT_TRUE(undo.interactable);
  WasteShot();
  EXPECT_FALSE(undo.interactable);
}

TEST_F(RescueTest, AWinStopsTheWallShortAndAReplayPutsItBack) {
  Play(2);
  const Object& wall = *Find<Lvl3_Rescue>().wall;
  const float start = wall.LocalPosition().x;
  WasteShot();
  Wait(10);
  Break<RescueKeyBrick>();
  // Read before any time passes after the break, so a wall that drifts on during the ending would
  // differ from it.
  const float stop = wall.LocalPosition().x;
  EXPECT_GT(stop, start + 50);
  ASSERT_TRUE(EndsIn(Win));
  EXPECT_EQ(wall.LocalPosition().x, stop);

  Rescue().LoadMap(2);
  // The limit starts with a shot, and none is fired after the reload, so the wall must stay at its
  // start.
  Wait(3);
  EXPECT_EQ(wall.LocalPosition().x, start);
}

TEST_F(RescueTest, TheWallOutlastsTheShopButNotALevelThatIsLeft) {
  Play(2);
  const Object& wall = *Find<Lvl3_Rescue>().wall;
  WasteShot();
  Object& shop = Object::Create("Shop");
  UIManager::Instance->Shop = shop;
  Wait(1);
  EXPECT_FALSE(IsShown("Temple"));
  shop.SetActive(false);
  const float back = wall.LocalPosition().x;
  Wait(1);
  EXPECT_TRUE(IsShown("Temple"));
  EXPECT_GT(wall.LocalPosition().x, back);

  Hub().EndPlay();
  const float left = wall.LocalPosition().x;
  Wait(70);
  EXPECT_EQ(wall.LocalPosition().x, left);
  Hub().PlayGame(Mode::Classic);
  Wait(1);
  EXPECT_FALSE(IsShown("Temple"));
  EXPECT_EQ(State(), StatePlayPanel::Play);
}

TEST_F(RescueTest, ThePuzzleIsWonOnlyWithTheGlassOpenedLast) {
  // The gap is the wait in seconds after each tap. Hiding the glass settles the puzzle: it wins
  // only if the wall is hidden and the bat taken by then, in either order.
  const struct {
    std::vector<const char*> taps;
    double gap;
    StatePlayPanel outcome;
  } cases[] = {
      {{"HideGlass", "HideWall", "GetBaseBallBat"}, 0, Lose},
      {{"HideWall", "HideGlass", "GetBaseBallBat"}, 0, Lose},
      {{"GetBaseBallBat", "HideGlass"}, 1, Lose},
      {{"HideWall", "GetBaseBallBat", "HideGlass"}, 2, Win},
      {{"GetBaseBallBat", "HideWall", "HideGlass"}, 0, Win},
  };
  Play(4);
  for (const auto& [taps, gap, outcome] : cases) {
    SCOPED_TRACE(taps.front());
    Rescue().LoadMap(4);
    Wait(1);
    const int moves = Board().move;
    for (const char* button : taps) {
      game->Tap(button);
      Wait(gap);
    }
    EXPECT_TRUE(EndsIn(outcome, 10));
    EXPECT_EQ(Board().move, moves) << "a tap on a button took a shot";
  }
}

TEST_F(RescueTest, ThePuzzleDoesNotEndBehindThePausePanel) {
  Play(4);
  Tap("HideGlass");
  Wait(1.5);
  game->Back();
  Wait(10);
  // Decided by the glass, but not ended.
  EXPECT_EQ(State(), Pause);
  Tap("Btn_Main");
  EXPECT_TRUE(EndsIn(Lose));
}

TEST_F(RescueTest, AnEndingCannotBeLeftHalfWay) {
  Play(1);
  Break<RescueKeyBrick>();
  Wait(1);
  game->Back();
  // EndsIn returns as soon as the state leaves Play, so a pause panel opened by the back key or
  // the lost focus would fail the test.
  game->Blur();
  EXPECT_TRUE(EndsIn(Win));
}

TEST_F(RescueTest, ALevelWithoutASceneStillEnds) {
  OpenPopup(0);
  Rescue().listLevels.clear();
  Tap("StartRescueMap");
  Break<RescueDeathBrick>();
  EXPECT_TRUE(EndsIn(Lose));
  Tap("Btn_Main");
  Break<RescueKeyBrick>();
  EXPECT_TRUE(EndsIn(Win));
}

}  // namespace
}  // namespace quindle
