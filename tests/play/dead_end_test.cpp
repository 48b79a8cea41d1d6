// Ways into a game that could not go on, all first found by quindle-monkey.
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_test.h"
#include "rescue/rescue_test.h"
#include "support/ads.h"

namespace quindle {
namespace {

using DeadEndTest = PlayTest;

TEST_F(DeadEndTest, APauseWhileThePreviewClosesGivesTheAimBack) {
  OpenLevel(WithLevelsWon(10));
  // The first popup ever closes at once.
  DeviceStore().SetInt("FirstCloseAnim", 1);
  Tap("PlayPreview");
  Tap("Pause");
  Tap("Btn_Main");
  ASSERT_TRUE(Ui().PreviewIsShow());
  EXPECT_TRUE(game->WaitUntil(CanAim));
}

TEST_F(DeadEndTest, ABonusBallDuringAGravityTurnLetsItEnd) {
  settings = R"({"test_mode": true})";
  StartMode(Mode::Gravity);
  game->Press({272, 600});
  game->Frame();
  game->Release();
  const Launcher& launcher = *FirePointGravityController::Instance;
  ASSERT_FALSE(launcher.IsReady());
  Wait(1);
  Tap("SpawnBallBonus");
  EXPECT_TRUE(game->WaitUntil([&] { return launcher.IsReady(); }, 120));
}

TEST_F(RescueTest, AReplayWithNoMapToPlayLeadsToThePopup) {
  Play(4);
  game->Back();
  Rescue().LevelUp();
  Tap("Btn_one");
  PassInterstitial(*game);
  EXPECT_TRUE(IsShown("StartRescueMap"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DeadEndTest, StoredDocumentsThatAreNestedWithoutEndAreGivenUp) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const char* key : {"Player", "BattlePass", "listquestdaily"}) {
    options.store[key] = R"({"Stars":)" + deep + R"(,"a":1,"b":2})";
  }
  options.store["questdaily"] = options.now->DayOfYear();
  Start();
  EXPECT_TRUE(DeviceStore().HasKey("PlayerDamaged"));
}

}  // namespace
}  // namespace quindle
