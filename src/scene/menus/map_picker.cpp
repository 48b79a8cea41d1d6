/*
 * Builds a popup for playing a chosen event map, plus the button that opens it from the test
 * panel. One MapDataHappy on the popup root gets the dropdown and button events, working on the
 * map list taken from GetMapDataXmas. That list is read during the build, so GetMapDataXmas must
 * already be in the stage.
 */
#include "board/map_loaders.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

using namespace theme;

void BuildMapPicker(Stage& stage) {
  // BuildTestPanel sets testAids in test mode, so it must run before this function; otherwise
  // nothing is built here.
  if (!stage.menu.testAids) return;

  const PopupParts popup = Popup(stage.menuRoot, "MapPicker", "Event maps", {1000, 1240}, kSky);
  auto& picker = popup.root.Add<MapDataHappy>();
  picker.listMaps = stage.Find<GetMapDataXmas>().listMaps;
  picker.currentMode = Mode::Happy;
  picker.popupMap = popup.root;

  picker.dropdown = MakeDropdown(popup.sheet, "PickMap", At(Anchor::Top, 0, -200, 720, 120));
  picker.dropdown->onValueChanged.Add(&picker, &MapDataHappy::SelectLevel);
  Label(popup.sheet, "Note", "Plays any event map as a Christmas level, open or not.",
        At(0, 0, 720, 300), kBody);
  TextButton(popup.sheet, "StartTest", "Play and come back", At(Anchor::Bottom, 0, 300, 840, 150),
             kSky)
      .onClick.Add(&picker, &MapDataHappy::StartTest);
  // The lower pair spans -420 to -20 and 20 to 420, together as wide as the 840 button above.
  TextButton(popup.sheet, "PlayNextLevel", "Play next", At(Anchor::Bottom, -220, 125, 400, 150),
             kSky)
      .onClick.Add(&picker, [&picker] { picker.PlayNextLevel(); });
  TextButton(popup.sheet, "UnlockMap", "Play", At(Anchor::Bottom, 220, 125, 400, 150))
      .onClick.Add(&picker, &MapDataHappy::UnlockMap);

  TextButton(*stage.menu.testAids, "OpenMapPicker", "Event maps", At(0, 0, 400, 130), kSky)
      .onClick.Add(&picker, [&picker] { picker.OpenNewMapPopup(true); });
}

}  // namespace quindle
