// What stands below the floor, and the hints over the field.
#include "board/fire_point_controller.h"
#include "board/show_direction.h"
#include "core/widgets.h"
#include "play/function_button.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/popup_preview.h"
#include "scene/play/play_screen.h"

namespace quindle::play_screen {
namespace {

using namespace theme;

// Offsets from the footer's middle. Tools 116 high cover 50 to 166 and tiles 178 high cover -151
// to 27, which leaves 23 between the rows.
constexpr float kToolRow = 108, kItemRow = -62;

// On a taller screen it moves away from the board by a share of the extra room.
Object& Footer(Object& panel) {
  // The anchor lies a quarter of the canvas height below the middle, and y puts a quarter of the
  // reference height back. At the reference height the footer is thus 928 below the middle; on a
  // canvas 100 higher it is 953.
  constexpr float kShare = 0.25f;
  const float y = kShare * Canvas::kReferenceSize.y - 928;
  return panel.AddChild("Footer", At({0.5f, 0.5f - kShare}, 0, y, 1242, 340));
}

// Six places, from the left.
Placement TilePlace(int place) {
  // Places 0 to 5 give x = -500 to 500 in steps of 200; a tile is 180 wide, so 20 stay free
  // between two.
  return At((static_cast<float>(place) - 2.5f) * 200, kItemRow, 180, 178);
}

Placement TileIcon() { return At(0, 20, 116, 116); }

void BuildItem(Object& row, PlayUI& ui, std::size_t slot) {
  constexpr std::array kNames{"UseBlock", "UseRay", "UseAddBall", "UseQuake", "UseRemoveLine"};
  FunctionButton& gate = *ui._functionButton;
  // The last slot unlocks first, and stands on the left.
  const int index = static_cast<int>(slot);
  // Slot, name, level and reward share one order: slot 0 goes with the reward of value 1 and
  // stands at place 4, slot 4 goes with value 5 and stands at place 0. Place 5 is left for the
  // golden aim.
  const Sprite picture = RewardSprite(static_cast<TypeReward>(index + 1));
  Button& button = BlankButton(row, kNames[slot], TilePlace(4 - index), kViolet);
  Object& tile = button.object();

  Object& lock = Panel(tile, "Lock", Fill(), kNight.WithAlpha(0.62f));
  lock.SetAsFirstSibling();
  Picture(lock, "Item", picture, TileIcon()).color.a = 0.45f;
  Icon(lock, "lock", 44, 44, 62);
  TagText(Tag(lock, "Tag"), "Level", "Lv " + std::to_string(gate.levels[slot]));

  Object& open = tile.AddChild("Item", Fill());
  auto& item = tile.Add<ButtonUseItem>();
  item.Index = index;
  item.btn = button;
  item.iconButton = Picture(open, "Icon", picture, TileIcon()).object();
  item.slideEff = Panel(open, "Cooldown", Fill(2).Pivoted(Anchor::Left), kNight.WithAlpha(0.6f));
  // Scaled to nothing across its width, the cooldown is out of sight at first. With the pivot on
  // the left edge, a growing x scale sweeps it to the right.
  item.slideEff->SetLocalScale({0, 1, 1});
  Object& tag = Tag(open, "Tag");
  item.Number = TagText(tag, "Number", "");
  item.Ruby = TagPrice(tag, std::to_string(ButtonUseItem::kPrice));

  gate.btnFunction[slot] = open;
  gate.Locks[slot] = lock;
  // Found by its reward and not by a slot number.
  if (index + 1 == static_cast<int>(TypeReward::Item_AddBall)) ui._btnAddBall = button;
}

void BuildGoldenAim(Stage& stage, Object& row, PlayUI& ui) {
  Button& button = BlankButton(row, "UseGoldenAimInLevel", TilePlace(5), kSky);
  button.showsDisabled = false;
  button.onClick.Add(&ui, &PlayUI::UseGoldenAimInLevel);
  ui._btnGoldenAim = button;
  Object& tile = button.object();
  ArtPicture(tile, "golden_aim", TileIcon()).object().SetAsFirstSibling();
  Image& indicator = Picture(tile, "Lamp", Art("lamp"), At(Anchor::TopRight, -28, -28, 36, 36));
  stage.Wire([&stage, &indicator] { stage.Find<ShowDirection>()._goldenAim = indicator; });

  // Video, ruby price and tick are three tags on the same spot of the tile; with two of them on,
  // the later one covers the other.
  ui._btnGoldenVideo = Tag(tile, "VideoFace");
  TagPrice(*ui._btnGoldenVideo, "Free", Sprite("icons/video"));
  ui._btnGoldenAimRuby = Tag(tile, "TryUseGoldenAim");
  TagPrice(*ui._btnGoldenAimRuby, std::to_string(PlayUI::kGoldenAimPrice));
  // A button within a button: the price tag answers with TryUseGoldenAim, the tile around it with
  // UseGoldenAimInLevel.
  ui._btnGoldenAimRuby->Add<Button>().onClick.Add(&ui, &PlayUI::TryUseGoldenAim);
  ui._tickGoldenAimIcon = Tag(tile, "Tick");
  Icon(Pill(*ui._tickGoldenAimIcon, "On", Fill(3), kGreen), "check", 0, 0, 50);
}

void BuildTools(Object& row, PlayUI& ui) {
  ui._btnDescription = IconButton(row, "OpenDescription", "help", At(-530, kToolRow, 120, 116));
  ui._btnDescription->onClick.Add(&ui, [&ui] { ui.OpenDescription(true); });
  ui._btnShopBall = ArtButton(row, "OpenBallShop", "ball_shop", At(-396, kToolRow, 120, 116), kSky);

  Button& dice = BlankButton(row, "WatchAddGet10Ball", At(463, kToolRow, 254, 116), kOrange);
  Icon(Face(dice), "video", -50, 0, 70);
  ArtPicture(Face(dice), "dice_5", At(46, 0, 80, 80)).object().SetLocalRotation(-12);
  dice.onClick.Add(&ui, &PlayUI::WatchAddGet10Ball);
  ui._btnGet10Balls = dice;
}

Button& RecallButton(Object& parent, std::string name) {
  Button& recall = BlankButton(parent, std::move(name), At(235, 0, 430, 170), kSky);
  Caption(recall, Art("recall"), "Recall", kSky);
  return recall;
}

Button& UndoButton(Object& parent, PlayUI& ui, Color color, std::string price, Sprite currency) {
  Button& undo = BlankButton(parent, "FunctionUndo", At(-235, 0, 430, 170), color);
  Caption(undo, Sprite("icons/undo"), "Undo", color);
  Object& tag = Tag(undo.object(), "Tag");
  tag.SetAnchoredPosition({0, 0});
  TagPrice(tag, std::move(price), currency);
  // The undo buttons of both displays end up here, the one priced in rubies and the one with the
  // video icon, and neither tells PlayUI which it was.
  undo.onClick.Add(&ui, &PlayUI::FunctionUndo);
  return undo;
}

// Keeps the legend in step with two other objects by asking them at each late update, so neither
// has to know of it. It sits on the footer: on the legend itself, switching the legend off could
// also stop the update that has to switch it on again. Both handles must be set before the first
// update.
class WhileAimingInRescue : public Component {
 public:
  Handle<PlayUI> ui;
  Handle<Object> shown;

  void OnLateUpdate() override {
    shown->SetActive(ui->_rescueMode->ActiveSelf() && !ui->_inFire->ActiveSelf());
  }
};

void LegendEntry(Object& legend, float x, std::string_view brick, std::string words) {
  Object& plate = Panel(legend, "Entry", At(x, 0, 520, 150), kNight.WithAlpha(0.62f));
  Picture(plate, "Brick", Sprite(brick), At(Anchor::Left, 82, 0, 104, 104));
  Label(plate, "Text", std::move(words), Fill(156, 10, 20, 10),
        kLight.Sized(44).Aligned(Align::Left));
}

// A rescue has no items, and its bricks are too small to tell apart at a glance.
void BuildRescueLegend(Object& footer, PlayUI& ui) {
  Object& legend = footer.AddChild("RescueLegend", At(0, kItemRow, 0, 0));
  legend.SetActive(false);
  LegendEntry(legend, -272, "bricks/key", "Break the key\nto save Pip");
  LegendEntry(legend, 272, "bricks/death", "Never break\nthis one");
  auto& shower = footer.Add<WhileAimingInRescue>();
  shower.ui = ui;
  shower.shown = legend;
}

}  // namespace

// Needs _mainPanel and _gravityPanel. The main footer holds two faces, `aiming` and `firing`, of
// which firing starts off; the gravity footer has a single set of buttons. The fire point
// controllers are looked up in the wiring step, not while building.
void BuildFooters(Stage& stage, PlayUI& ui) {
  Object& footer = Footer(*ui._mainPanel);
  // Comes before the tiles, as BuildItem reads its levels and fills its slots.
  ui._functionButton = ui.object().Add<FunctionButton>();
  Object& aiming = footer.AddChild("Aiming", Fill());
  // Greys the helps and items while the board steps.
  aiming.Add<Group>();
  ui._normal = aiming;
  BuildTools(aiming, ui);
  for (std::size_t slot = 0; slot < FunctionButton::kSlots; ++slot) BuildItem(aiming, ui, slot);
  BuildGoldenAim(stage, aiming, ui);

  // Hangs on the footer and not on `aiming`, so the Group there does not grey it. It still fits
  // the tool row: the ball shop ends at -336, the dice button starts at 336 and the slider reaches
  // 315 to either side.
  Slider& slider = MakeSlider(footer, "ChangeSlide", At(0, kToolRow, 630, 104));
  Object& groove = *slider.object().Find("Groove");
  groove.Require<Image>().color = kViolet;
  Pill(groove, "Inside", Fill(5), kNight);
  Icon(*slider.knob, "arrow_left", -19, 3, 42);
  Icon(*slider.knob, "arrow_right", 19, 3, 42);
  ui._aimSlider = slider;

  Object& firing = footer.AddChild("Firing", Fill());
  firing.SetActive(false);
  ui._inFire = firing;
  ui._btnUndo = UndoButton(firing, ui, kGold, std::to_string(PlayUI::rubyForUndo),
                           RewardSprite(TypeReward::Gem));
  RecallButton(firing, "FunctionBackAllBall").onClick.Add(&ui, &PlayUI::FunctionBackAllBall);
  BuildRescueLegend(footer, ui);

  Object& gravity = Footer(*ui._gravityPanel).AddChild("Buttons", Fill());
  ui._btnUndoGravity = UndoButton(gravity, ui, kOrange, "Free", Sprite("icons/video"));
  ui._btnRecallGravity = RecallButton(gravity, "BackAllBall");
  Button& bonus = IconButton(gravity, "SpawnBallBonus", "item_add_ball", At(540, 0, 120, 120));
  bonus.object().Add<OnlyForTest>();
  stage.Wire([&] {
    bonus.onClick.Add(&stage.Find<FirePointGravityController>(),
                      &FirePointGravityController::SpawnBallBonus);
  });

  stage.Wire([&stage, &ui] {
    ui._aimSlider->onValueChanged.Add(&stage.Find<FirePointController>(),
                                      &FirePointController::ChangeSlide);
    ui._btnRecallGravity->onClick.Add(&stage.Find<FirePointGravityController>(),
                                      &FirePointGravityController::BackAllBall);
  });
}

void BuildHints(PlayUI& ui) {
  // A child of the main display, so it goes out of sight with it, unlike the two below, which hang
  // on the play root.
  Text& hint = Label(*ui._mainPanel, "FirstLevelHint", "Break all the bricks to win!",
                     At(0, 590, 980, 90), kStrong.Sized(54));
  hint.object().Add<FadeTextInLevel1>();

  // These two play as a level opens, so they stand in front of its preview.
  ui._txtGoldenAimFree = Label(ui.object(), "GoldenAimFree", "Golden aim is free up to level 5!",
                               At(0, -170, 860, 80), kStrong.Sized(50).Colored(kGold));
  ui._txtGoldenAimFree->SetActive(false);

  ui._iconGoldenAimCenter = ArtPicture(ui.object(), "golden_aim", At(0, 0, 380, 380)).object();
  // ArtPicture names its objects Icon, so this one is given a name of its own.
  ui._iconGoldenAimCenter->SetName("GoldenAimIntro");
  ui._iconGoldenAimCenter->SetActive(false);
}

}  // namespace quindle::play_screen
