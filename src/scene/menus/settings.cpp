/*
 * Builds the settings popup with its sound row, six tiles and version label, and the gift code
 * popup that one tile opens. A single Setting component handles sound, code entry and the outside
 * links. BuildSettings needs stage.menu.settings filled beforehand, and itself fills the cloud and
 * consent buttons of stage.menu for others to hook up.
 */
#include "platform/settings.h"

#include "core/widgets.h"
#include "menus/setting.h"
#include "scene/menus/menu_parts.h"

namespace quindle {
namespace {

using namespace theme;

// Three to a row, from the top left.
Button& Tile(Object& sheet, int place, std::string name, std::string_view picture,
             std::string caption) {
  // Place 4 gives column 0 and row 1, since the second division is between integers; the tile then
  // sits at x 0, y 70 - 310 = -240.
  const Vec2 cell(place % 3 - 1, place / 3);
  Object& tile = Card(sheet, std::move(name), At(cell.x * 304, 70 - cell.y * 310, 280, 286));
  Picture(tile, "Icon", MenuSprite(picture), At(0, 40, 156, 156));
  Label(tile, "Caption", std::move(caption), At(0, -80, 256, 60), kHeading.Sized(42));
  return tile.Add<Button>();
}

void BuildSoundRow(Object& sheet, Setting& setting) {
  Object& row = Well(sheet, "Sound", At(Anchor::Top, 0, -210, 888, 180));
  Label(row, "Title", "Sound", At(-190, 0, 400, 90), kHeading.Aligned(Align::Left));
  Button& button =
      IconTextButton(row, "ChangeSound", "sound_on", "On", At(240, -2, 350, 134), kSky);
  button.onClick.Add(&setting, &Setting::ChangeSound);
  // The icon and label are found by child name, so these names must match the ones IconTextButton
  // gives its parts.
  setting.Music = Face(button).Find("Icon")->Require<Image>();
  setting.textUGUI = Face(button).Find("Label")->Require<Text>();
  setting.MOn = Sprite("icons/sound_on");
  setting.MOff = Sprite("icons/sound_off");
}

// Returns the animation so that the caller can connect a tile to its Open. Setting must exist
// first, because it keeps a link to the gift popup.
PopupAnimation& BuildGiftCodePopup(Stage& stage, Setting& setting, SelectLevelPage& map) {
  const PopupParts popup = Popup(stage.menuRoot, "GiftCodePopup", "Gift Code", {940, 940});
  auto& gift = popup.root.Add<PopupGiftCode>();
  gift._listLevel = map;
  setting.popupGiftCode = gift;

  Rays(popup.sheet, At(0, 220, 380, 380));
  Picture(popup.sheet, "Gift", MenuSprite("gift"), At(0, 220, 230, 230));
  Icon(popup.sheet, "ruby", -230, 200, 100).object().Add<Rotate>();
  Icon(popup.sheet, "star", 230, 200, 100).object().Add<Rotate>();

  InputField& field =
      MakeInputField(popup.sheet, "GiftCode", "Tap to type your code", At(0, -40, 780, 130));
  // Submitting the field and pressing Redeem both lead to Setting::EnterCode, so a change to
  // redeeming belongs there.
  field.onSubmit.Add(&setting, &Setting::EnterCode);
  gift.inputGiftCode = field;
  // Emptying the field on close keeps an old code from showing at the next opening.
  popup.root.Add<EventOnDisable>().OnClose.Add(&field, [&field] { field.SetText(""); });
  gift.warningTxt =
      Label(popup.sheet, "Warning", "", At(0, -180, 800, 70), kHeading.Sized(46).Colored(kCoral));
  TextButton(popup.sheet, "EnterCode", "Redeem", At(Anchor::Bottom, 0, 130, 460, 150))
      .onClick.Add(&setting, &Setting::EnterCode);
  return popup.animation;
}

}  // namespace

void BuildSettings(Stage& stage, SelectLevelPage& map) {
  const PopupParts popup = Popup(stage.menuRoot, "SettingsPopup", "Settings", {1000, 1100}, kSky);
  stage.menu.settings->onClick.Add(&popup.animation, &PopupAnimation::Open);
  auto& setting = popup.root.Add<Setting>();
  const auto& settings = Service<Settings>();
  setting.socialUrl = settings.String("social_url");
  setting.storeUrl = settings.String("store_url");
  setting.supportEmail = settings.String("support_email");

  Object& sheet = popup.sheet;
  BuildSoundRow(sheet, setting);
  Tile(sheet, 0, "OpenGiftCode", "gift", "Gift Code")
      .onClick.Add(&BuildGiftCodePopup(stage, setting, map), &PopupAnimation::Open);
  // These two tiles get no click handler here. BuildCloudSave adds the one for cloud, so it has to
  // run after this function.
  stage.menu.cloud = Tile(sheet, 1, "OpenCloud", "cloud", "Cloud Save");
  stage.menu.consent = Tile(sheet, 2, "ShowForm", "privacy", "Privacy");
  Tile(sheet, 3, "GoFaceBook", "social", "Community").onClick.Add(&setting, &Setting::GoFaceBook);
  Tile(sheet, 4, "GoPlayStore", "store", "Store Page").onClick.Add(&setting, &Setting::GoPlayStore);
  Tile(sheet, 5, "SendEmail", "mail", "Support").onClick.Add(&setting, &Setting::SendEmail);
  Label(sheet, "Version", "", At(Anchor::Bottom, 0, 84, 800, 60), kNote.Sized(42))
      .object()
      .Add<GetVersionNumber>();
}

}  // namespace quindle
