#include "scene/scene.h"

#include "online/cloud_save.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildScene() {
  CloudSave::WriteDownloadedKeys();

  Stage stage;
  BuildHub(stage);
  BuildSound(stage);
  BuildCamera(stage);
  BuildLevelSources(stage);

  // The board and what flies over it.
  BuildBoard(stage);
  BuildBoardEffects(stage);

  // The launchers.
  BuildFrames(stage);
  BuildLauncher(stage);
  BuildGravityMode(stage);

  // The play screen.
  BuildPlayScreen(stage);

  // The main menu.
  BuildMainMenu(stage);

  // The map modes.
  BuildTripMap(stage);
  BuildChristmasMap(stage);
  BuildChristmasLook(stage);
  BuildMapPicker(stage);

  // The rescue mode.
  BuildRescueMode(stage);

  // Rewards for play.
  BuildStarBar(stage);
  BuildMissions(stage);
  BuildBattlePass(stage);
  BuildRubyBank(stage);
  BuildCheckIn(stage);
  BuildVipGift(stage);

  // The shop and the album.
  BuildAlbum(stage);
  BuildShop(stage);

  // Online.
  BuildProfile(stage);
  BuildLeaderboard(stage);
  BuildCloudSave(stage);

  // Reward popups, ads and analytics.
  BuildServices(stage);
  BuildRewardPopups(stage);
  BuildUpdatePopup(stage);
  BuildNativeAdSlot(stage);
  BuildPlaceholderAds(stage);

  BuildMessages(stage);
  stage.RunWiring();
}

}  // namespace quindle
