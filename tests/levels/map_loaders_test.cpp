/*
 * Checks how the trip, Christmas, rescue and picker loaders choose a level and start or refuse it.
 * A case starts at the menu with a given record, picks a map and starts it through PlayNextLevel,
 * UnlockMap, the hub or a button. A start is judged by what the hub and GenFollowData have in
 * play, a refusal by the toast text.
 */
#include "board/map_loaders.h"

#include <filesystem>

#include "board/board.h"
#include "core/event_bus.h"
#include "engine/assets.h"
#include "play/rescue/rescue_map_controller.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class MapLoaders : public GameTest {
 protected:
  static GetMapData& Trip() { return *GetMapData::Instance; }
  static GetMapDataXmas& Christmas() { return *GetMapDataXmas::Instance; }
  // The mode and the grid must match the loader's own, so another level still in play does not
  // count as a start.
  static bool IsPlaying(const MapLoader& loader) {
    return Hub()._objectInGame->ActiveSelf() && Hub().currentMode == loader.currentMode &&
           GenFollowData::Instance->CurrentLevelData().rowIndex == loader.data.rowIndex;
  }
};

// Map n needs 10 * (n - 1) levels won. With 10 won, map 2 opens and map 3, which needs 20, is
// refused, so the position stays at 2.
TEST_F(MapLoaders, TheNextTripMapOpensEveryTenLevelsUntilTheLast) {
  StartAtMenu(WithLevelsWon(10));
  EXPECT_EQ(Trip().CurrentLevelRed(), 1);
  EXPECT_TRUE(Trip().PlayNextLevel());
  EXPECT_TRUE(IsPlaying(Trip()));
  EXPECT_FALSE(Trip().PlayNextLevel());
  EXPECT_EQ(Trip().CurrentLevelRed(), 2);

  StartAtMenu(WithLevelsWon(500));
  // Index 19 is the last of the 20 maps. With 500 levels won no lock can be the cause of the
  // refusal.
  Trip().SelectLevel(19);
  EXPECT_FALSE(Trip().PlayNextLevel());
}

TEST_F(MapLoaders, ALockedChristmasLevelShowsItsPopup) {
  StartAtMenu(WithLevelsWon(12));
  const Object& popup = *Christmas().popupMap;
  EXPECT_FALSE(Christmas().PlayNextLevel());
  EXPECT_TRUE(popup.ActiveSelf());
  // The event hides the popup, so the check after the last level can tell whether it was raised
  // again.
  EventDispatcherExtension::PostEvent(EventID::OnPlayXmas);
  EXPECT_FALSE(popup.ActiveSelf());
  Christmas().SelectLevel(41);
  EXPECT_FALSE(Christmas().PlayNextLevel());
  EXPECT_FALSE(popup.ActiveSelf()) << "after the last level nothing is locked";

  // Christmas level 2 needs 13 levels won, one more than the record above.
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

  // A refusal must leave the loader usable: the next map in the same list still plays.
  Christmas().SelectLevel(1);
  Christmas().UnlockMap();
  EXPECT_TRUE(IsPlaying(Christmas()));
}

// A board is as wide as its map's first row, so a brick past it would stand outside the walls.
TEST_F(MapLoaders, AMapWithARowWiderThanItsFirstIsRefusedByEveryLoader) {
  // Copies a shipped map with one of its first three data lines replaced.
  const auto edited = [&](const std::string& asset, int line, std::string_view cells) {
    std::string text = ReadAsset(asset);
    // The 6 covers the five characters of "data=" and its line break, so start stands on the first
    // cell of the first row.
    std::size_t start = text.find("data=") + 6;
    for (int skipped = 0; skipped < line; ++skipped) start = text.find('\n', start) + 1;
    text.replace(start, text.find('\n', start) - start, cells);
    return folder
        .Write(std::to_string(line) + std::filesystem::path(asset).filename().string(), text)
        .string();
  };
  // The 9 lands in the 26th cell, one past the 25 columns of the rescue map's first row.
  std::string widened;
  for (int cell = 0; cell < 25; ++cell) widened += "0,";
  widened += "9,";
  // The picker exists only in test mode, and the last part of this case looks it up.
  settings = R"({"test_mode": true})";
  options.store["rescue_level"] = 0;
  StartAtMenu(WithLevelsWon(30));
  const int rubies = Hub().Gem();
  const auto refused = [&](const std::string& file, std::string_view problem) {
    EXPECT_EQ(TextOf("Toast"), file + ": " + std::string(problem));
    EXPECT_FALSE(Hub()._objectInGame->ActiveSelf());
    EXPECT_EQ(Hub().Gem(), rubies);
  };

  // The first line lost its cells.
  std::string file = edited(Trip().listMaps[0], 0, "0,0,0,");
  Trip().listMaps[0] = file;
  Trip().SelectLevel(0);
  Trip().UnlockMap();
  // Only the first row was cut, yet the message names row 3, whose bricks now lie past the new
  // width.
  refused(file, "row 3 has bricks past the 3 columns of the first row");

  file = Christmas().listMaps[0] = edited(Christmas().listMaps[0], 2, "0,0,0,0,0,0,0,0,0,0,0,9");
  Christmas().SelectLevel(0);
  Hub().PlayGame(Mode::Happy);
  refused(file, "row 3 has bricks past the 11 columns of the board");

  MapDataHappy& picker = Find<MapDataHappy>();
  file = picker.listMaps[2] = edited(picker.listMaps[2], 1, widened);
  picker.SelectLevel(2);
  picker.UnlockMap();
  refused(file, "row 2 has bricks past the 11 columns of the board");

  RescueMapController& rescue = *RescueMapController::Instance;
  file = rescue.listMaps[0] = edited(rescue.listMaps[0], 1, widened);
  Tap("OpenRescue");
  Wait(0.3);
  Tap("StartRescueMap");
  refused(file, "row 2 has bricks past the 25 columns of the first row");
  // A refused rescue map must not cost a heart. A missing key also reads as the full 5.
  EXPECT_EQ(DeviceStore().GetInt("heart", 5), 5);
  EXPECT_TRUE(IsShown("PopupRescue"));
}

TEST_F(MapLoaders, ThePickerPlaysAnyMapButOnlyInTestMode) {
  StartAtMenu();
  EXPECT_EQ(World::Current().Root().GetInChildren<MapDataHappy>(), nullptr);

  settings = R"({"test_mode": true})";
  StartAtMenu();
  Christmas().SelectLevel(4);
  // Held as a copy, because the picker's taps below load the Christmas loader's data again.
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
