/*
 * Builds the popup that offers a newer version, with one button that closes it and one that opens
 * the store page.
 */
#include "menus/setting.h"
#include "menus/ui_manager.h"
#include "platform/settings.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

using namespace theme;

void BuildUpdatePopup(Stage& stage) {
  const PopupParts popup = Popup(stage.popups, "UpdatePopup", "New version", {940, 1000}, kGreen);
  Rays(popup.sheet, At(0, 180, 500, 500));
  Icon(popup.sheet, "app", 0, 180, 280);
  Label(popup.sheet, "Message", "A newer Quindle is out.\nYour progress comes with you.",
        At(0, -130, 820, 160), kBody.Sized(52));

  // The two buttons mirror each other: 392 wide and centred at -208 and 208, they leave a gap of
  // 24.
  TextButton(popup.sheet, "Later", "Later", At(Anchor::Bottom, -208, 140, 392, 160), kSky)
      .onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
  // The address is read once, here, and the handler keeps its own copy, so a later change of the
  // setting does not reach the button.
  TextButton(popup.sheet, "OpenUpdate", "Update", At(Anchor::Bottom, 208, 140, 392, 160))
      .onClick.Add(&popup.animation,
                   [page = Service<Settings>().String("store_url")] { OpenLinkOrExplain(page); });
  stage.Wire([&stage, &root = popup.root] { stage.Find<UIManager>().UpdatePopup = root; });
}

}  // namespace quindle
