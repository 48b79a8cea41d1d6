// The Christmas popup: a winter night, the bauble total with its chests, and the list of levels.
#include "play/maps/christmas_map.h"

#include <fmt/core.h>

#include "board/map_loaders.h"
#include "engine/assets.h"
#include "engine/ui/scroll_view.h"
#include "menus/reward_popups.h"
#include "scene/maps/map_parts.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

constexpr Vec2 kSheet{1080, 1800};
// The list's step from row to row. BuildRow makes its cards 14 lower than this, which leaves the
// gap between them.
constexpr float kRowPitch = 186;

Sprite Art(std::string_view name) { return Sprite("christmas/" + std::string(name)); }

// Another try costs nothing, so its price is struck out.
void BuildReplayFace(Object& face, LevelXmasSingle& row) {
  Object& look = face.AddChild("Replay", Fill());
  row.resetObj = look;
  Icon(look, "replay", -138, 0, 60);
  Label(look, "Free", "Free", At(-42, 0, 124, 80), StrongOn(kGreen, 52));
  Object& price = look.AddChild("Price", At(98, 0, 124, 56));
  Icon(price, "ruby", -40, 0, 40);
  row.rubyTxt = Label(price, "Amount", "", At(20, 0, 76, 50), StrongOn(kGreen, 38));
  Pill(look, "Strike", At(98, 0, 134, 6), kInk).SetLocalRotation(12);
}

// Runs as the list's template, so it knows no level: the texts stay empty and the balls start with
// the empty picture. LevelXmasSingle gets handles to the parts, both row colours and both ball
// pictures to fill them in.
void BuildRow(Object& object) {
  object.Place(At(0, 0, 970, kRowPitch - 14));
  object.Add<Image>(Sprite("ui/card"));
  auto& row = object.Add<LevelXmasSingle>();
  row.evenColor = kWhite;
  row.oddColor = Lerp(kWhite, kSky, 0.14f);
  row.playColor = kGreen;
  row.doneColor = kGold;
  row.ballActive = Sprite("play/bauble");
  row.ballDeactive = Sprite("play/bauble_empty");

  Picture(object, "Holly", Art("holly"), At(Anchor::TopLeft, 44, -30, 92, 92));
  row.levelTxt = Label(object, "Title", "", At(Anchor::Left, 170, 0, 240, 80),
                       kHeading.Sized(54).Aligned(Align::Left));
  for (int i = 0; i < kBallsPerXmasLevel; ++i) {
    // Centres stand at 338, 422 and so on from the left edge. The pictures are 96 wide and the
    // step is 84, so the frames of neighbours overlap by 12.
    const float x = 338 + 84 * static_cast<float>(i);
    row.ballsXmas.emplace_back(
        Picture(object, "Ball", row.ballDeactive, At(Anchor::Left, x, 8, 96, 96)));
  }
  row.unlockBtn = BlankButton(object, "LoadLevel", At(Anchor::Right, -212, 4, 380, 124), kGreen);
  row.unlockBtn->onClick.Add(&row, &LevelXmasSingle::LoadLevel);
  Object& face = Face(*row.unlockBtn);
  // The label and the replay look share one face, and the replay look is kept as resetObj so that
  // it can be switched as a whole.
  row.unlockTxt = Label(face, "Label", "", Fill(12, 0, 12, 0), kStrong);
  BuildReplayFace(face, row);
}

// The popup and the list are tied by PopupXmas::kRowTemplate: the template must be registered
// under that name. The pitch must stay larger than the card that BuildRow places, or the rows
// would touch.
void BuildList(const PopupParts& popup, GetMapDataXmas& loader) {
  Object& well = Well(popup.sheet, "Levels", Fill(30, 730, 30, 30));
  auto& list = ScrollView::Create(well, "List", Fill(8)).object().Add<RecycledList>();
  list.rowPitch = kRowPitch;
  list.padding = 14;
  list.AddTemplate(Template(PopupXmas::kRowTemplate, BuildRow));
  auto& levels = popup.root.Add<PopupXmas>();
  levels.data = loader;
  levels.loopListView = list;
}

Object& BuildNight(Object& sheet) {
  Object& night =
      Picture(sheet, "Night", Art("night"), At(Anchor::Top, 0, -375, 1020, 680)).object();
  Object& sky = night.AddChild("Sky", Fill(16));
  sky.Add<Clip>();
  // The area is centred 160 up and is 420 high, so it runs from -50 to 370, while the clipped sky
  // ends at 324. Some flakes therefore start out of sight and drift in over the upper edge.
  Snowfall(sky.AddChild("Snow", At(0, 160, 0, 0)), {980, 420}, 34, 22, 0.8f);
  return night;
}

// Answers the bar, along which the chests stand.
Object& BuildTotal(Object& night, int total) {
  Object& fill = ProgressBar(night, "Bar", At(Anchor::Bottom, -10, 92, 920, 44), kCoral).object();
  // ProgressBar answers the moving fill, and the bar is its parent. The chests need the bar, since
  // their places are shares of its full width, which a fill that changes could not give.
  Object& bar = *fill.Parent();
  bar.Add<BarXmasProcess>();
  auto& counter = bar.Add<TotalXmasBall>();
  counter.total = total;
  counter.processBar = fill;
  counter.processBar2 =
      Pill(bar, "Frost", Fill(12, 9, 12, 27).Pivoted(Anchor::Left), kWhite.WithAlpha(0.55f));
  counter.totalTxt =
      CountPill(night, "Baubles", Sprite("play/bauble"), At(Anchor::TopLeft, 190, -135, 310, 84));
  return bar;
}

// The threshold decides both the object's name and its place: with a total of 60, a chest for 15
// balls gets the anchor 0.25, a quarter of the way along. The range keeps the share above 0 and at
// most 1, and total must not be zero.
ChestXmas& BuildChest(Object& bar, const Table& entry, int fewest, int total) {
  const int balls = entry["balls"].Int(fewest, total);
  const float along = static_cast<float>(balls) / static_cast<float>(total);
  Object& root = bar.AddChild(fmt::format("XmasChest{}", balls), At({along, 0.5f}, 0, 0, 0, 0));
  auto& chest = root.Add<ChestXmas>();
  chest.unlockLevel = balls;
  chest.rewards = DailyReward::ReadList(entry["rewards"]);

  // Added before the button, so that the rays stay behind the gift.
  chest.effReadyChest = Rays(root, At(0, 84, 290, 290));
  chest.button = BareButton(root, "OpenReward", At(0, 40, 150, 230));
  chest.button->showsDisabled = false;
  chest.button->onClick.Add(&chest, &ChestXmas::OpenReward);
  Object& face = chest.button->object();
  // The other two looks cover the closed one.
  Object& closed = Picture(face, "Closed", Art("gift_closed"), At(0, 44, 130, 130)).object();
  // Reaches 7 past each edge of the closed gift, 144 against 130, so that no rim of it shows. As a
  // child of it, this look also hides whenever the closed one does.
  chest.readyChest = Picture(closed, "Ready", Art("gift"), Fill(-7)).object();
  Breathe(*chest.readyChest, 0.05f);
  chest.openedChest = DoneMark(closed, "Opened", At(0, -14, 84, 84));
  Object& mark = Pill(face, "Mark", At(0, -92, 100, 54), kWhite);
  Pill(mark, "Inside", Fill(4), kDeep);
  Label(mark, "Balls", std::to_string(balls), Fill(8, 0, 8, 0), kLight.Sized(36));
  return chest;
}

// The sleigh arrives the first time that the popup is opened. None of it takes the pointer.
void BuildIntro(Object& sheet) {
  Object& layer = sheet.AddChild("Intro", Fill());
  layer.Add<Group>().takesPointer = false;
  // Stands before the sleigh in the layer, so it dims the popup but not the sleigh, and starts
  // switched off until the intro wants it.
  Object& dusk = Panel(layer, "Dusk", Fill(), kNight.WithAlpha(0.16f));
  dusk.SetActive(false);
  Object& target = layer.AddChild("Target", At(90, 702, 0, 0));

  // Starts wholly outside the sheet: the picture is 400 wide, so its right end is at -900, and the
  // sheet's left edge is at -540.
  Object& sleigh = layer.AddChild("Sleigh", At(-1100, 380, 0, 0));
  auto& intro = sleigh.Add<ButtonXmasShow>();
  intro.effButton = sleigh;
  intro.target = target;
  intro.fadeBG = dusk;
  // A child of the sleigh, so that the trail travels with it.
  intro.childEff = sleigh.AddChild("Stardust", At(-170, -40, 0, 0));
  auto& dust = intro.childEff->Add<ParticleSystem>();
  dust.emitters = {{.sprites = {Sprite("fx/sparkle")},
                    .colors = {kGold, kWhite},
                    .count = 16,
                    .emitTime = 0.6f,
                    .lifeRange = {0.4f, 0.6f},
                    .speedRange = {80, 280},
                    .sizeRange = {40, 80},
                    .endScale = 0.3f}};
  dust.loops = dust.playsWhenShown = true;
  Breathe(Picture(sleigh, "Picture", Art("sleigh"), At(0, 0, 400, 200)).object(), 0.02f);
}

// Only builds the notice and answers its root, which BuildChristmasMap hands to the loader as
// popupMap. The message is left empty for XmasLockNotice, and the popup's one button closes it.
Object& BuildLockedLevelPopup(Stage& stage) {
  const PopupParts popup = Popup(stage.menuRoot, "XmasLocked", "Not yet!", {900, 900});
  Icon(Picture(popup.sheet, "Gift", Art("gift"), At(0, 165, 320, 320)).object(), "lock", 115, -95,
       140);
  popup.root.Add<XmasLockNotice>().message =
      Label(popup.sheet, "Message", "", At(0, -105, 780, 170), kBody);
  TextButton(popup.sheet, "CloseLocked", "OK", At(Anchor::Bottom, 0, 130, 400, 150))
      .onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
  return popup.root;
}

}  // namespace

// GetMapDataXmas has to be on the stage already, because the number of levels is needed at once:
// it gives the ball total, which bounds the chests' thresholds and sets their places along the
// bar.
void BuildChristmasMap(Stage& stage) {
  auto& loader = stage.Find<GetMapDataXmas>();
  const int total = kBallsPerXmasLevel * loader.TotalLevel();
  const PopupParts popup = Popup(stage.menuRoot, "PopupXmas", "Christmas", kSheet);
  Object& bar = BuildTotal(BuildNight(popup.sheet), total);
  std::vector<Handle<ChestXmas>> chests;
  for (const Table& entry : Table::Load("tables/christmas.json")["chests"].List()) {
    // The threshold is the chest's key, so no two may share one.
    const int fewest = chests.empty() ? 1 : chests.back()->unlockLevel + 1;
    // The table must list its chests by rising threshold. After a chest for 10 balls, the next
    // entry's lower bound is 11.
    chests.emplace_back(BuildChest(bar, entry, fewest, total));
  }
  BuildList(popup, loader);
  BuildIntro(popup.sheet);
  loader.popupMap = BuildLockedLevelPopup(stage);

  // The reward popup and the menu's entry come from other builders, so they are looked up only
  // when the stage is wired. The chests are captured by value, as the local vector is gone by
  // then.
  stage.Wire([&stage, &animation = popup.animation, chests] {
    for (const auto& chest : chests) chest->reward = stage.Find<InterestReward>();
    stage.menu.christmas->onClick.Add(&animation, &PopupAnimation::Open);
    BadgeForChests(*stage.menu.christmas, chests);
  });
}

}  // namespace quindle
