// The level preview and the dice.
#include "board/read_write.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "play/function_button.h"
#include "play/popup_preview.h"
#include "scene/play/play_screen.h"
#include "scene/theme/balance.h"

namespace quindle::play_screen {
namespace {

using namespace theme;

// Four places, from the left.
Placement BoosterPlace(int place) {
  // The places lie evenly around the centre: 0 to 3 give -354, -118, 118 and 354. With tiles 214
  // wide, a step of 236 leaves gaps of 22.
  return At(Anchor::Bottom, (static_cast<float>(place) - 1.5f) * 236, 400, 214, 220);
}

// Shared by the toggles and the dice offer, as are the place and the name line, so that all the
// tiles line up.
Placement BoosterIcon() { return At(0, 36, 120, 120); }

void BoosterName(Object& tile, std::string name, const TextStyle& style) {
  Label(tile, "Name", std::move(name), At(0, -42, 196, 44), style);
}

// Prepares an empty frame for the level: a scroll view, a panel of no size at the top centre of
// its content, and a template for one cell. The cells themselves are not made here.
void BuildLevelPicture(Object& sheet, PopupPreview& preview) {
  Object& well = Well(sheet, "Level", At(Anchor::Top, 0, -575, 922, 922), kNight);
  preview.scrollRect = ScrollView::Create(well, "Scroll", Fill(26));
  preview.previewPanel =
      preview.scrollRect->Content().AddChild("Cells", At(Anchor::Top, 0, 0, 0, 0));
  // Cells let the pointer through, so that they do not catch a drag meant for the scroll view
  // around them.
  preview.cell = Template("test", [](Object& cell) { cell.Add<Image>().takesPointer = false; });
}

ButtonUseNewItem& NewItemToggle(Object& sheet, std::string name, std::string caption,
                                TypeReward type) {
  // The place is the distance from NewRocket in the enum, so the order of TypeReward decides the
  // order of the tiles. NewRocket itself gets 0, and place 3 belongs to the dice.
  const int place = static_cast<int>(type) - static_cast<int>(TypeReward::NewRocket);
  Object& tile = Card(sheet, std::move(name), BoosterPlace(place));
  // The gold face and tick of a chosen tile. It covers the whole card, so it must be added before
  // the icon and the name, which would otherwise be hidden behind it.
  Object& mark = Card(tile, "On", Fill(), kGold);
  Icon(Pill(mark, "Tick", At(Anchor::TopRight, -18, -14, 68, 68), kGreen), "check", 0, 0, 48);
  Picture(tile, "Icon", RewardSprite(type), BoosterIcon());
  BoosterName(tile, std::move(caption), kHeading.Sized(34));

  auto& toggle = tile.Add<Toggle>();
  toggle.mark = mark;
  auto& item = tile.Add<ButtonUseNewItem>();
  // The index is one below the reward's enum value: a reward with the value 7 would get 6.
  // Inserting a reward before these in the enum shifts it.
  item.Index = static_cast<int>(type) - 1;
  item.toggle = toggle;
  Object& tag = Tag(tile, "Tag");
  // The count and the price share one tag and both start empty. Each text's object holds all of
  // its part, so either can be hidden without leaving an icon behind.
  item.Number = TagText(tag, "Number", "");
  item.Ruby = TagPrice(tag, "");
  toggle.onValueChanged.Add(&item, &ButtonUseNewItem::CheckRuby);
  return item;
}

// One button with two faces, the offer and the result of the throw. The preview holds each face as
// an object, so that it can swap them whole. The result is added later and fills the button, so it
// covers the offer whenever both are shown.
void BuildDiceOffer(Object& sheet, PopupPreview& preview) {
  Button& button = BlankButton(sheet, "WatchAdsAddBall", BoosterPlace(3), kOrange);
  // Without a disabled look, the result keeps its colours when the button no longer takes clicks.
  button.showsDisabled = false;
  button.onClick.Add(&preview, &PopupPreview::WatchAdsAddBall);
  preview.btnWatchAds = button;

  Object& offer = button.object().AddChild("Offer", Fill());
  ArtPicture(offer, "dice_5", BoosterIcon()).object().SetLocalRotation(-12);
  BoosterName(offer, "1-6 balls", StrongOn(kOrange, 34));
  TagPrice(Tag(offer, "Tag"), "Free", Sprite("icons/video"));
  preview.normalImg = offer;

  Object& result = Card(button.object(), "Result", Fill(), kGreen);
  Picture(result, "Icon", RewardSprite(TypeReward::Item_AddBall), At(38, 32, 96, 96));
  preview.numberAdd = Label(result, "Number", "", At(-52, 36, 80, 120), StrongOn(kGreen, 100));
  BoosterName(result, "Added", StrongOn(kGreen, 34));
  preview.doneImg = result;
}

void BuildPlayButtons(Object& sheet, PlayUI& ui) {
  // The layout sets the buttons side by side, which is why both have 0 as their x. Together they
  // take 428 + 24 + 470 = 922 of the row's 960.
  Object& row = sheet.AddChild("Start", At(Anchor::Bottom, 0, 140, 960, 170));
  auto& layout = row.Add<StackLayout>();
  layout.isHorizontal = true;
  layout.spacing = {24, 0};

  Button& golden = BlankButton(row, "TryUseGoldenAim2", At(0, 0, 428, 170), kSky);
  Text& caption = Caption(golden, Art("golden_aim"), "Play with\ngolden aim", kSky).caption;
  caption.style.size = 42;
  Object& tag = Tag(golden.object(), "Tag");
  tag.SetAnchoredPosition({0, -4});
  // The label is made from the constant itself, so a new price needs no change here.
  TagPrice(tag, std::to_string(PlayUI::kGoldenAimPrice));
  golden.onClick.Add(&ui, &PlayUI::TryUseGoldenAim2);
  ui._btnPlayGoldenAim = golden.object();

  // No listener is added here, because BuildPreview has to add several in a fixed order.
  ui._btnPlayPreview = IconTextButton(row, "PlayPreview", "play", "Play", At(0, 0, 470, 170));
}

// The cover over the screen is itself a button, so a tap anywhere on it calls DiceHide. It starts
// hidden, and its press and disabled looks are off, since they would show on the whole shade.
void BuildDice(PlayUI& ui, PopupPreview& preview) {
  Object& cover = Shade(ui.object(), "DiceHide");
  cover.SetActive(false);
  auto& button = cover.Add<Button>();
  button.showsPress = button.showsDisabled = false;
  button.onClick.Add(&ui, &PlayUI::DiceHide);
  Pill(cover, "Table", At(0, 120, 560, 560), kDeep).Require<Image>().sprite = Sprite("ui/circle");
  Rays(cover, At(0, 120, 1000, 1000));
  // The pictures count from 1 and the array from 0, so a throw of 4 is at index 3. The loop must
  // come before the dice picture below, which starts with the first sprite.
  for (std::size_t face = 0; face < preview.diceSprites.size(); ++face) {
    preview.diceSprites[face] = Art("dice_" + std::to_string(face + 1));
  }
  preview.container = button;
  preview.imgDice = Picture(cover, "Dice", preview.diceSprites[0], At(0, 120, 360, 360));
  Object& plate = Card(cover, "Plate", At(0, -350, 760, 250), kViolet);
  preview.diceCaption = Label(plate, "Caption", "", Fill(30), kStrong.Sized(68));
}

}  // namespace

void BuildPreview(Stage& stage, PlayUI& ui) {
  const PopupParts popup = Popup(ui.object(), "Preview", "", {1020, 1650});
  popup.root.SetTag(kPreviewTag);
  popup.sheet.Parent()->SetAnchoredPosition({0, -10});
  // The cross leaves the level here, so whatever was on it before must go first.
  popup.close.onClick.Clear();
  popup.close.onClick.Add(&ui, &PlayUI::LeaveLevel);
  popup.close.object().SetName("LeaveLevel");
  BalancePill(popup.root, "Rubies", TypeReward::Gem, At(0, -980, 300, 88));

  // The component is added before the parts are built, because the builders below store their
  // pieces in it.
  auto& preview = popup.root.Add<PopupPreview>();
  ui._preview = preview;
  preview.title = popup.title;
  BuildLevelPicture(popup.sheet, preview);
  Label(popup.sheet, "Boosters", "Take a booster along?", At(Anchor::Bottom, 0, 562, 900, 60),
        kNote.Sized(42));
  const std::array items{
      &NewItemToggle(popup.sheet, "ToggleRocket", "Rocket", TypeReward::NewRocket),
      &NewItemToggle(popup.sheet, "ToggleLaserBomb", "Laser", TypeReward::NewLaserBomb),
      &NewItemToggle(popup.sheet, "ToggleCrossBomb", "Cross", TypeReward::NewCrossBomb)};
  BuildDiceOffer(popup.sheet, preview);
  BuildPlayButtons(popup.sheet, ui);
  // Before the preview closes: a hidden toggle places nothing.
  for (ButtonUseNewItem* item : items) {
    // Each tile's UseItem is added, whether the tile is ticked or not, since the choice can change
    // until the button is pressed. BuildPlayButtons must have run by now, as it sets this button.
    ui._btnPlayPreview->onClick.Add(item, &ButtonUseNewItem::UseItem);
  }
  ui._btnPlayPreview->onClick.Add(&ui, [&ui] { ui.OpenPreview(false); });

  BuildDice(ui, preview);
  // The lookup waits for the wired callback, so this builder does not depend on ReadWrite being
  // made first.
  stage.Wire([&stage, &preview] { preview._data = stage.Find<ReadWrite>(); });
}

}  // namespace quindle::play_screen
