#include "board/map_loaders.h"

#include "board/board.h"
#include "core/event_bus.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class MapLoaders : public GameTest {
 protected:
  static GetMapData& Trip() { return *GetMapData::Instance; }
  static GetMapDataXmas& Christmas() { return *GetMapDataXmas::Instance; }
  static bool IsPlaying(const MapLoader& loader) {
    return Hub()._objectInGame->ActiveSelf() && Hub().currentMode == loader.currentMode &&
           GenFollowData::Instance->CurrentLevelData().rowIndex == loader.data.rowIndex;
  }
};

TEST_F(MapLoaders, TheNextTripMapOpensEveryTenLevelsUntilTheLast) {
  StartAtMenu(WithLevelsWon(10));
  EXPECT_EQ(Trip().CurrentLevelRed(), 1);
  EXPECT_TRUE(Trip().PlayNextLevel());
  EXPECT_TRUE(IsPlaying(Trip()));
  EXPECT_FALSE(Trip().PlayNextLevel());
  EXPECT_EQ(Trip().CurrentLevelRed(), 2);

  StartAtMenu(WithLevelsWon(500));
  Trip().SelectLevel(19);
  EXPECT_FALSE(Trip().PlayNextLevel());
}

TEST_F(MapLoaders, ALockedChristmasLevelShowsItsPopup) {
  StartAtMenu(WithLevelsWon(12));
  const Object& popup = *Christmas().popupMap;
  EXPECT_FALSE(Christmas().PlayNextLevel());
  EXPECT_TRUE(popup.ActiveSelf());
  EventDispatcherExtension::PostEvent(EventID::OnPlayXmas);
  EXPECT_FALSE(popup.ActiveSelf());
  Christmas().SelectLevel(41);
  EXPECT_FALSE(Christmas().PlayNextLevel());
  EXPECT_FALSE(popup.ActiveSelf()) << "after the last level nothing is locked";

  StartAtMenu(WithLevelsWon(13));
  EXPECT_TRUE(Christmas().PlayNextLevel());
  EXPECT_EQ(Christmas().CurrentLevelXmas(), 2);
  EXPECT_TRUE(IsPlaying(Christmas()));
}

TEST_F(MapLoaders, ABadMapIsRefusedByNameAndPlayDoesNotStart) {
  StartAtMenu(WithLevelsWon(50));
  Trip().listMaps[1] = "maps/trip/lost.txt";
  EXPECT_FALSE(Trip().PlayNextLevel());
  EXPECT_EQ(TextOf("Toast"), "maps/trip/lost.txt: the file cannot be read");

  // The Christmas list starts the game through the hub.
  Christmas().listMaps[0] = folder.Write("narrow.txt", "[layer]\ntype=1\ndata=\n1,1,1").string();
  Christmas().SelectLevel(0);
  Hub().PlayGame(Mode::Happy);
  EXPECT_TRUE(TextOf("Toast").ends_with("narrow.txt: the map has 3 columns and needs 11"));
  EXPECT_FALSE(Hub()._objectInGame->ActiveSelf());

  Christmas().SelectLevel(1);
  Christmas().UnlockMap();
  EXPECT_TRUE(IsPlaying(Christmas()));
}

TEST_F(MapLoaders, ThePickerPlaysAnyMapButOnlyInTestMode) {
  StartAtMenu();
  EXPECT_EQ(World::Current().Root().GetInChildren<MapDataHappy>(), nullptr);

  settings = R"({"test_mode": true})";
  StartAtMenu();
  Christmas().SelectLevel(4);
  const LevelData fifth = Christmas().data;
  for (const char* button : {"OpenTestPanel", "OpenMapPicker", "PickMap", "Option4", "UnlockMap"}) {
    Tap(button);
    Wait(0.3);
  }
  EXPECT_TRUE(IsPlaying(Christmas()));
  EXPECT_EQ(Christmas().data.rowIndex, fifth.rowIndex);
  EXPECT_FALSE(IsShown("MapPicker"));
}

}  // namespace
}  // namespace quindle
