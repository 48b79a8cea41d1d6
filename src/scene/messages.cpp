/*
 * Builds the message dialog, the loading cover and the toast, all on the stage's overlay. Each is
 * driven by a component that gets links to the objects and labels it has to change. The texts of
 * the dialog and the toast start empty.
 */
#include "core/messages.h"

#include "engine/localization.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

void BuildDialog(Stage& stage) {
  const PopupParts popup = Popup(stage.overlay, "MessagePopup", "", {940, 660}, kSky);
  auto& dialog = stage.Manager<PopupErrorConnection>("PopupErrorConnection");
  dialog.popup = popup.root;
  dialog.title = popup.title;
  dialog.message = Label(popup.sheet, "Message", "", Fill(60, 110, 60, 230), kBody.Sized(52));
  dialog.playScreen = stage.playRoot;
  // The popup's own action, the OK button and the close button all end in ClosePopup, so closing
  // has a single path.
  popup.animation.action.Add(&dialog, &PopupErrorConnection::ClosePopup);

  Button& ok = TextButton(popup.sheet, "CloseMessage", "", At(Anchor::Bottom, 0, 125, 400, 150));
  ok.object().Find("Label")->Add<LocalizedText>().key = "ok";
  ok.onClick.Add(&dialog, &PopupErrorConnection::ClosePopup);
  // The dialog goes at once, whichever way it is closed, so its action can show another message.
  popup.close.onClick.Clear();
  popup.close.onClick.Add(&dialog, &PopupErrorConnection::ClosePopup);
}

void BuildLoadingOverlay(Stage& stage) {
  // The component sits on the parent and the cover is its child, so the cover can be switched off
  // without disabling the component.
  auto& dots = stage.overlay.AddChild("DotLoadingEffect", Fill()).Add<DotLoadingEffect>();
  Object& cover = Shade(dots.object(), "Loading");
  dots.loading = cover;
  dots.dots = Dots(cover, At(0, 40, 360, 70));
  Label(cover, "Text", "Loading", At(70, -80, 400, 80), kLight.Sized(56).Aligned(Align::Left))
      .object()
      .Add<LoadingTxt>();
}

void BuildToast(Stage& stage) {
  // The toast rises from below this object's origin, which is near the bottom of the screen.
  auto& toast =
      stage.overlay.AddChild("MiniNoti", At(Anchor::Bottom, 0, 200, 0, 0)).Add<MiniNoti>();
  // The origin is 200 above the screen's bottom, so the panel's centre starts at -100. With a
  // height of 130 it spans -165 to -35, fully out of sight.
  Object& panel = Pill(toast.object(), "Toast", At(0, -300, 1080, 130), kViolet);
  Pill(panel, "Paper", Fill(7), kPaper);
  // Taps go through the toast to whatever lies beneath it.
  panel.Add<Group>().takesPointer = false;
  // Just the panel is switched off; the object carrying MiniNoti stays active.
  panel.SetActive(false);
  toast.panelNoti = panel;
  toast.txt = Label(panel, "Text", "", Fill(50, 14, 50, 14), kBody.Sized(46));
}

}  // namespace

void BuildMessages(Stage& stage) {
  BuildDialog(stage);
  BuildLoadingOverlay(stage);
  BuildToast(stage);
}

}  // namespace quindle
