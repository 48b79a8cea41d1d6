// The builders of the scene, one to a file. BuildScene calls them in this order, which is also the
// order from back to front among the things that they put on one layer.
#pragma once

namespace quindle {

class Stage;

void BuildHub(Stage& stage);
void BuildSound(Stage& stage);
void BuildCamera(Stage& stage);
void BuildLevelSources(Stage& stage);

// The board and what flies over it.
void BuildBoard(Stage& stage);
void BuildBoardEffects(Stage& stage);

// The launchers.
void BuildFrames(Stage& stage);
void BuildLauncher(Stage& stage);
void BuildGravityMode(Stage& stage);

// The play screen.
void BuildPlayScreen(Stage& stage);

// The main menu.
void BuildMainMenu(Stage& stage);

// The map modes.
void BuildTripMap(Stage& stage);
void BuildChristmasMap(Stage& stage);
void BuildChristmasLook(Stage& stage);
void BuildMapPicker(Stage& stage);

// The rescue mode.
void BuildRescueMode(Stage& stage);

// Rewards for play.
void BuildStarBar(Stage& stage);
void BuildMissions(Stage& stage);
void BuildBattlePass(Stage& stage);
void BuildRubyBank(Stage& stage);
void BuildCheckIn(Stage& stage);
void BuildVipGift(Stage& stage);

// The shop and the album.
void BuildAlbum(Stage& stage);
void BuildShop(Stage& stage);

// Online.
void BuildProfile(Stage& stage);
void BuildLeaderboard(Stage& stage);
void BuildCloudSave(Stage& stage);

// Reward popups, ads and analytics.
void BuildServices(Stage& stage);
void BuildRewardPopups(Stage& stage);
void BuildUpdatePopup(Stage& stage);
void BuildNativeAdSlot(Stage& stage);
void BuildPlaceholderAds(Stage& stage);

void BuildMessages(Stage& stage);

}  // namespace quindle
