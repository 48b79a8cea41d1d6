/*
 * Builds the cloud save screens: a popup with two choices and a cover shown while waiting. A click
 * on the cloud tile goes to PlayservicesLoginControl, which holds both screens, while CloudSave is
 * linked to the archive popup and the cover. BuildSettings has to run first, because it creates
 * the cloud tile.
 */
#include <fmt/core.h>

#include "core/messages.h"
#include "online/cloud_archive.h"
#include "online/cloud_save.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

PopupAnimation& BuildArchivePopup(Stage& stage, CloudSave& cloudSave) {
  const PopupParts popup = Popup(stage.menuRoot, "CloudPopup", "Cloud Save", {1000, 1100}, kSky);
  auto& archive = popup.root.Add<PopupCloudArchive>();
  archive.cloudSave = cloudSave;
  Picture(popup.sheet, "Cloud", Sprite("online/cloud"), At(0, 235, 560, 400));
  archive.contentTxt = Label(popup.sheet, "Question", "", At(0, -90, 860, 220), kBody.Sized(52));
  // The number comes from the constant in PopupCloudArchive, so the text follows when that limit
  // is changed.
  archive.warningRightTxt =
      Label(popup.sheet, "UploadWarning",
            fmt::format("Pass {} levels to unlock uploading", PopupCloudArchive::kUploadLevel),
            At(Anchor::Bottom, 0, 270, 860, 60), kHeading.Sized(42).Colored(kCoral));

  Button& left =
      TextButton(popup.sheet, "Btn_Left", "", At(Anchor::Bottom, -228, 130, 420, 150), kSky);
  Button& right = TextButton(popup.sheet, "Btn_Right", "", At(Anchor::Bottom, 228, 130, 420, 150));
  left.onClick.Add(&archive, &PopupCloudArchive::Btn_Left);
  right.onClick.Add(&archive, &PopupCloudArchive::Btn_Right);
  // Both captions are built empty and handed to the archive component, which therefore has to
  // supply the text; a new button here needs the same link.
  archive.leftTxt = left.object().GetInChildren<Text>();
  archive.rightTxt = right.object().GetInChildren<Text>();
  archive.rightBtn = right;
  return popup.animation;
}

// It covers the menu, so that no download lands on a game that was started after it.
Object& BuildWaitCover(Stage& stage, CloudSave& cloudSave) {
  Object& cover = BarePopup(stage.menuRoot, "CloudLoading").object();
  // Going back cancels the transfer just as the Cancel button does, so the cover can't be left
  // with the work still running unnoticed.
  cover.Require<PopupBack>().action.Add(&cloudSave, &CloudSave::Cancel);
  Object& sheet = FramedSheet(cover, "Window", At(0, 0, 720, 760));
  Picture(sheet, "Cloud", Sprite("online/cloud"), At(0, 160, 448, 320));
  cover.Add<PulsingDots>().dots = Dots(sheet, At(0, -80, 320, 60), kViolet);
  TextButton(sheet, "Cancel", "Cancel", At(Anchor::Bottom, 0, 125, 400, 150), kCoral)
      .onClick.Add(&cloudSave, &CloudSave::Cancel);
  return cover;
}

}  // namespace

void BuildCloudSave(Stage& stage) {
  // Both managers are created before the screens, whose handlers and links point to them.
  auto& cloudSave = stage.Manager<CloudSave>("CloudSave");
  auto& login = stage.Manager<PlayservicesLoginControl>("PlayservicesLoginControl");
  login.popupDownUpLoad = BuildArchivePopup(stage, cloudSave);
  // One cover serves both managers: it is built once, stored in cloudSave.loading and then in
  // login.loading. Two calls would create two covers.
  login.loading = cloudSave.loading = BuildWaitCover(stage, cloudSave);
  stage.menu.cloud->onClick.Add(&login, &PlayservicesLoginControl::Login);
}

}  // namespace quindle
