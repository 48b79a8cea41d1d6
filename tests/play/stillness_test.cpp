// The game stands still while the player cannot play it: paused, or under a popup or an ad.
#include <cmath>
#include <tuple>

#include "engine/physics/collider.h"
#include "play/play_test.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

using enum StatePlayPanel;

class StillnessTest : public PlayTest {
 protected:
  // Every brick by cell, number and place, every ball by place, and the score and limits.
  using Picture = std::tuple<std::vector<std::tuple<int, int, int, long, long>>,
                             std::vector<std::pair<long, long>>, int, int, int>;
  static Picture Look() {
    const auto milli = [](float value) { return std::lround(value * 1000); };
    Picture picture{{}, {}, GameController::Instance->Score(), Board().time, Board().move};
    for (const BaseBrick* brick : Board().AllBricks()) {
      const Vec3 at = brick->object().Position();
      std::get<0>(picture).emplace_back(brick->Row, brick->Column, brick->Point(), milli(at.x),
                                        milli(at.y));
    }
    for (const Body* ball : Hub()._objectInGame->GetAllInChildren<Body>()) {
      const Vec3 at = ball->object().Position();
      if (ball->IsShown()) std::get<1>(picture).emplace_back(milli(at.x), milli(at.y));
    }
    return picture;
  }

  void StartTimedRescue() {
    StartOnline(Player(20, 0));
    RescueMapController::Instance->LoadMap(0);
    Wait(1.5);
  }
};

TEST_F(StillnessTest, TheVideoOfThePausePanelPaysOnceAndLeavesTheBoardAsItWas) {
  const std::pair<const char*, std::function<void()>> modes[] = {
      {"a numbered level",
       [this] {
         OpenLevel(Player(6, 0));
         Begin();
       }},
      {"Classic", [this] { StartMode(Mode::Classic); }},
      {"100 balls", [this] { StartMode(Mode::_100Ball); }},
      {"Gravity", [this] { StartMode(Mode::Gravity); }},
      {"a rescue level", [this] { StartTimedRescue(); }},
  };
  for (const auto& [mode, start] : modes) {
    SCOPED_TRACE(mode);
    start();
    Shoot();
    Tap("Pause");
    const Picture paused = Look();
    const int rubies = Saved().Gem;
    Tap("WatchAds20Rubies");
    WatchVideo(*game);
    EXPECT_TRUE(IsShown("RewardPopup"));
    Tap("CloseReward");
    Wait(0.5);
    EXPECT_EQ(Look(), paused);
    EXPECT_EQ(State(), Pause);
    EXPECT_EQ(Saved().Gem, rubies + PlayUI::kVideoRubies);

    Tap("Btn_Main");
    EXPECT_EQ(State(), Play);
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.2);
    EXPECT_NE(Look(), paused);
    EXPECT_EQ(Saved().Gem, rubies + PlayUI::kVideoRubies);
  }
}

TEST_F(StillnessTest, AfterAVideoInPlayTheBoardWaitsAndALostFocusPauses) {
  for (const bool isFocusLost : {false, true}) {
    SCOPED_TRACE(isFocusLost ? "focus lost" : "focus kept");
    StartMode(Mode::Classic);
    Shoot();
    Tap("WatchToGet");
    const Picture before = Look();
    Wait(3.1);
    Tap("CloseAd");
    Wait(0.2);
    ASSERT_TRUE(IsShown("DotLoadingEffect/Loading"));
    if (isFocusLost) game->Blur();
    Wait(1.5);
    ASSERT_TRUE(IsShown("RewardPopup"));
    Wait(5);
    EXPECT_EQ(Look(), before);
    Tap("CloseReward");
    Wait(0.5);
    EXPECT_EQ(State(), isFocusLost ? Pause : Play);
    if (isFocusLost) Tap("Btn_Main");
    Wait(0.2);
    EXPECT_NE(Look(), before);
  }
}

TEST_F(StillnessTest, ARescueLevelWaitsUnderTheRewardPopup) {
  // The countdown of the first level, and the thief and dog of the fifth, let loose by the glass.
  for (const int level : {0, 4}) {
    SCOPED_TRACE(level);
    StartOnline(Player(30, 0));
    RescueMapController::Instance->LoadMap(level);
    Wait(1.5);
    level == 0 ? Shoot() : Tap("HideGlass");
    Tap("WatchToGet");
    WatchVideo(*game);
    const Picture before = Look();
    Wait(70);
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(State(), Play);
    Tap("CloseReward");
    game->WaitUntil([] { return State() != Play; }, 70);
    EXPECT_EQ(State(), StatePlayPanel::Lose);
  }
}

// A suspend pays the reward at once; the close's delayed step must not stop the clock again later.
TEST_F(StillnessTest, AVideoPaidOnASuspendLeavesTheResumedGameRunning) {
  StartMode(Mode::Classic);
  Shoot();
  Tap("Pause");
  Tap("WatchAds20Rubies");
  Wait(3.1);
  Tap("CloseAd");
  Wait(0.1);
  ASSERT_TRUE(IsShown("DotLoadingEffect/Loading"));
  game->Suspend();
  game->Resume();
  Wait(0.1);
  Tap("CloseReward");
  Wait(0.5);
  Tap("Btn_Main");
  Wait(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(State(), Play);
}

// The first close's delayed step comes while the second video is on the screen, and leaves that
// video's reward to its own close.
TEST_F(StillnessTest, AVideoBegunAfterASuspendPaidTheLastOneKeepsItsReward) {
  StartMode(Mode::Classic);
  Shoot();
  const int rubies = Saved().Gem;
  Tap("WatchToGet");
  Wait(3.1);
  Tap("CloseAd");
  Wait(0.1);
  game->Suspend();
  game->Resume();
  Wait(0.1);
  EXPECT_EQ(Saved().Gem, rubies + PlayUI::kVideoRubies);
  ASSERT_EQ(State(), Pause);
  Tap("CloseReward");
  Wait(0.4);
  Tap("WatchAds20Rubies");
  Wait(3.1);
  Tap("CloseAd");
  Wait(1.4);
  EXPECT_TRUE(IsShown("DotLoadingEffect/Loading"));
  EXPECT_EQ(Saved().Gem, rubies + PlayUI::kVideoRubies);
  Wait(0.2);
  EXPECT_EQ(Saved().Gem, rubies + 2 * PlayUI::kVideoRubies);
  EXPECT_TRUE(IsShown("RewardPopup"));
  EXPECT_EQ(State(), Pause);
}

}  // namespace
}  // namespace quindle
