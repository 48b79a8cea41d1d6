// Ways to get stuck, to crash or to lose progress, all first found by quindle-monkey.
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
  // The pause has come and gone while the preview is still closing. Without this check the case
  // could pass without ever meeting that overlap.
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
  // The launcher is not ready once the shot has left, so its readiness below can only come from
  // the end of the turn.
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

TEST_F(DeadEndTest, RescueBricksInAnotherModesMapDecideNothing) {
  OpenLevel(WithLevelsWon(10));
  Begin();
  // Breaking these bricks in a normal level must neither block the input nor select a rescue map.
  for (const int code : {25, 26}) {
    BuildTower(8, code);
    Board().AllBricks().front()->TakeHit(kLethalHit, false, false);
    Wait(0.5);
    EXPECT_FALSE(Ui().disableMouseInputPanel->ActiveSelf()) << code;
  }
  EXPECT_EQ(RescueMapController::Instance->levelSelected, 0);
}

TEST_F(DeadEndTest, APhotoReopenedWhileItClosesKeepsItsParts) {
  PlayerData record = WithLevelsWon(30);
  record.BCoin = record.YCoin = 10'000;
  options.store["FirstCloseAnim"] = 1;
  StartAtMenu(record);
  const auto chooseFirst = [&] {
    EXPECT_TRUE(game->Tap(*Driver::Find("AlbumPopup")->Find("ChoosePhoto")));
  };
  Tap("OpenAlbum");
  Wait(0.1);
  chooseFirst();
  Wait(0.1);
  game->Back();
  // The waits of 0.05 seconds reopen the album and the photo while they are still closing; those
  // of half a second let the animations finish.
  Wait(0.05);
  Tap("OpenAlbum");
  Wait(0.05);
  chooseFirst();
  Wait(0.5);
  Tap("Unlock");
  game->Back();
  Wait(0.5);
  chooseFirst();
  Wait(0.5);
  Tap("Unlock");
  // Both taps on Unlock must have reached the reopened photo, one step each.
  EXPECT_EQ(Saved().ListPhotoSave.at(0).stateUnlock, 2);
}

TEST_F(DeadEndTest, StoredDocumentsThatAreNestedWithoutEndAreGivenUp) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const char* key : {"Player", "BattlePass", "listquestdaily"}) {
    // The brackets balance, 200,000 each way, so the document is well formed and only its depth is
    // damaged. A reader that recurses for each level could exhaust the stack.
    options.store[key] = R"({"Stars":)" + deep + R"(,"a":1,"b":2})";
  }
  options.store["questdaily"] = options.now->DayOfYear();
  Start();
  // Only the player's record leaves a mark to check; for the other two documents it is enough that
  // the start survives them.
  EXPECT_TRUE(DeviceStore().HasKey("PlayerDamaged"));
}

}  // namespace
}  // namespace quindle
