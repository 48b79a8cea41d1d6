/*
 * Builds the tester's panel: a frame rate label, a button on the level map that opens the popup, a
 * level unlock row and a grid of shortcut buttons. The shortcuts call methods on GameMaster,
 * DailyMission and MiniNoti, or raise game events through helper components. The grid is published
 * as stage.menu.testAids, which BuildMapPicker later extends.
 */
#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "core/widgets.h"
#include "engine/ui/layout.h"
#include "menus/daily_mission.h"
#include "menus/ui_manager.h"
#include "scene/menus/menu_parts.h"

namespace quindle {
namespace {

using namespace theme;

constexpr Vec2 kAidSize{440, 124};

Button& AidButton(Stage& stage, std::string operation, std::string label, Color color = kSky) {
  return TextButton(*stage.menu.testAids, std::move(operation), std::move(label),
                    At(0, 0, kAidSize.x, kAidSize.y), color);
}

// Owner is deduced from the member pointer, so &GameMaster::AddItem makes the button look up
// GameMaster. The lookup waits in Wire, which lets a button be built before its owner. The method
// is captured by value because the parameter ends with this call.
template <class Owner>
void Aid(Stage& stage, std::string operation, std::string label, void (Owner::*method)(),
         Color color = kSky) {
  Button& button = AidButton(stage, std::move(operation), std::move(label), color);
  stage.Wire([&stage, &button, method] { button.onClick.Add(&stage.Find<Owner>(), method); });
}

// These move the missions on without playing.
void BuildMissionAids(Stage& stage) {
  Button& item = AidButton(stage, "RaiseItemUsed", "Count an item");
  auto& one = item.object().Add<RaiseEventHelper>();
  one.eventID = EventID::OnUseItemInGame;
  item.onClick.Add(&one, &RaiseEventHelper::In_Raise);

  Button& modes = AidButton(stage, "RaiseModesPlayed", "Count each mode");
  auto& list = modes.object().Add<RaiseEventInListHelper>();
  list.eventList = {EventID::OnPlayClassicMode, EventID::OnPlay100Ball, EventID::OnPlayGravity};
  for (int i = 0; i < std::ssize(list.eventList); ++i) {
    // Three handlers go on the same button, so one click raises all three events. The index is
    // copied, as a reference to i would outlive the loop.
    modes.onClick.Add(&list, [&list, i] { list.In_Raise(i); });
  }
}

void BuildLevelUnlock(Object& sheet, SelectLevelPage& map) {
  auto& unlock = sheet.Add<UnlockLevelTest>();
  unlock._listLevel = map;
  unlock.levelInput =
      MakeInputField(sheet, "LevelInput", "Levels won", At(Anchor::Top, -232, -190, 430, 116));
  TextButton(sheet, "OpenLevel", "Unlock", At(Anchor::Top, 232, -192, kAidSize.x, kAidSize.y))
      .onClick.Add(&unlock, &UnlockLevelTest::OpenLevel);
}

}  // namespace

void BuildTestPanel(Stage& stage, UIManager& manager, SelectLevelPage& map) {
  // GameMaster must already be in the stage. Returning here leaves manager.fps and testAids
  // untouched by this function.
  if (!stage.Find<GameMaster>().isTestMode) return;

  manager.fps = Label(stage.overlay, "Fps", "", At(Anchor::TopLeft, 420, -22, 800, 44),
                      kStrong.Sized(34).Aligned(Align::Left));
  manager.fps->object().Add<OnlyForTest>();

  const PopupParts popup = Popup(stage.menuRoot, "TestPanel", "Test Aids", {1000, 1100}, kOrange);
  Button& entry =
      BareButton(map.object(), "OpenTestPanel", At(Anchor::BottomRight, -70, 110, 110, 110));
  Picture(entry.object(), "Icon", MenuSprite("flask"), Fill());
  entry.object().Add<OnlyForTest>();
  entry.onClick.Add(&popup.animation, &PopupAnimation::Open);

  BuildLevelUnlock(popup.sheet, map);
  // The 300 left free at the top hold the unlock row, whose input field reaches down to 248. This
  // must be set before the first AidButton call, which dereferences testAids.
  stage.menu.testAids = popup.sheet.AddChild("Aids", Fill(20, 300, 20, 30));
  auto& grid = stage.menu.testAids->Add<GridLayout>();
  // A width of 1000 less 20 on both sides leaves 960: room for two cells and their gap (904), but
  // not for three.
  grid.cellSize = kAidSize;
  grid.spacing = {24, 24};
  Aid(stage, "OpenAllLevel", "Win 300 levels", &GameMaster::OpenAllLevel);
  Aid(stage, "AddItem", "+20 of each item", &GameMaster::AddItem);
  Aid(stage, "AddBCoin", "+50 blue coins", &GameMaster::AddBCoin);
  Aid(stage, "AddGCoin", "+50 gold coins", &GameMaster::AddGCoin);
  Aid(stage, "ForceRandomQuest", "New missions", &DailyMission::ForceRandomQuest);
  BuildMissionAids(stage);
  Aid(stage, "ShowNotiDemo", "Show a toast", &MiniNoti::ShowNotiDemo);
  Aid(stage, "DelDelPrefs", "Erase the store", &GameMaster::DelDelPrefs, kCoral);
}

}  // namespace quindle
