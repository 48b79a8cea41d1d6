/*
 * Builds the rescue mode around one RescueMapController: the levels from a table, the scenes
 * behind the play screen and the popup that starts a level. The order matters, since the popup
 * copies its room pictures from the scenes and the test buttons are attached to them, so
 * listLevels must be filled before both. Level data is split between the controller, which gets
 * the map names, and the game's RescueConfig, which gets the limits. The scenes and the poster
 * share one loaded rig of Pip. The menu's button is linked to the popup last, in a wired callback.
 */
#include "core/game_controller.h"
#include "core/widgets.h"
#include "engine/assets.h"
#include "play/rescue/popup_rescue.h"
#include "play/rescue/rescue_map_controller.h"
#include "scene/rescue/rescue_stories.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;
using Rig = std::shared_ptr<const SkeletonData>;

// Each table row adds one entry to both lists, so a level has the same index in listMaps and in
// listLevelData. Adding to just one of them would pair maps with the wrong limits.
void ReadLevels(RescueMapController& rescue, RescueConfig& config) {
  for (const Table& level : Table::Load("tables/rescue.json")["levels"].List(1)) {
    // A missing key gives 0, which stands for "no such limit". A key that is there is read with a
    // lower bound of 2, so it cannot be mistaken for a missing one.
    const auto limit = [&level](const char* key) {
      const auto entry = level.Find(key);
      return entry ? entry->Int(2, 999) : 0;
    };
    const RecueMode mode{.time = limit("time"), .move = limit("move")};
    // Exactly one limit must be set. A time of 60 alone compares true with false and passes; 60
    // together with 30 moves, or neither of them, compares equal and is refused.
    if ((mode.time > 0) == (mode.move > 0)) level.Refuse("expected either \"time\" or \"move\"");
    rescue.listMaps.push_back(level["map"].String());
    config.listLevelData.push_back(mode);
  }
}

// The selected level's room, over the picture for when every level is won.
void BuildPoster(Object& sheet, PopupRescue& popup, const Rig& pip) {
  // The poster keeps the size of a scene's picture and is scaled as a whole, so positions on it
  // are in the same units as in the scenes. At 0.84 it measures about 857 by 454, which leaves a
  // rim of some 13 inside the mount.
  Object& mount = Panel(sheet, "Mount", At(Anchor::Top, 0, -440, 884, 481), kDeep);
  Object& poster = mount.AddChild("Poster", At(0, 0, kRescuePicture.x, kRescuePicture.y));
  poster.SetLocalScale(0.84f);
  Object& finale = Panel(poster, "Finale", Fill(4), kDeep);
  Rays(finale, At(0, 0, 520, 520));
  AddPip(finale, pip, {0, -150}).SetAnimation("cheer", true);
  Label(finale, "Thanks", "Pip is safe. Thank you!", At(0, -205, 900, 70), kStrong);

  // The room lies over the finale, and its Pip is a child of it, so hiding this one picture
  // uncovers the finale and takes the worried Pip away too. Its sprite is empty until a level's
  // room is set.
  popup.lv1_anim = Picture(poster, "Room", Sprite(), Fill());
  AddPip(popup.lv1_anim->object(), pip, {190, -204}).SetAnimation("worry", true);
  // Added last, so that the edge frames the room and the finale alike.
  poster.AddChild("Edge", Fill()).Add<Image>(Sprite("rescue/edge"));
}

// Half a row wide: at -224 and 224, two rules of 428 leave a gap of 20 in the middle.
void BuildRule(Object& sheet, float x, std::string_view brick, std::string text) {
  Object& rule = Well(sheet, "Rule", At(Anchor::Top, x, -780, 428, 150));
  Picture(rule, "Brick", Sprite(brick), At(Anchor::Left, 78, 0, 100, 100));
  Label(rule, "Text", std::move(text), Fill(146, 10, 16, 10), kBody.Sized(38).Aligned(Align::Left));
}

void BuildHearts(Object& sheet, PopupRescue& popup) {
  Object& hearts = Pill(sheet, "Hearts", At(Anchor::Top, -270, -940, 320, 100), kDeep);
  Icon(hearts, "heart", -120, 0, 130);
  // The left margin of 105 keeps the number clear of the heart, which sticks out of the pill.
  popup.heart_txt = Label(hearts, "Count", "", Fill(105, 6, 25, 6), kStrong.Sized(62));
  Label(sheet, "HeartRule", "A try costs one heart.\nA win gives it back.",
        At(Anchor::Top, 190, -940, 500, 110), kNote.Sized(42).Aligned(Align::Left));
}

void BuildStartPopup(Stage& stage, RescueMapController& rescue, const Rig& pip) {
  const PopupParts parts = Popup(stage.popups, "PopupRescue", "Rescue", {980, 1300});
  auto& popup = parts.root.Add<PopupRescue>();
  rescue.rescusePopup = parts.root;
  // Takes each room's picture from the Image on its scene's object, in level order, so the
  // selected level's index also picks the poster. The scenes must be built by now, or the popup
  // has no rooms.
  for (const auto& story : rescue.listLevels) {
    popup.rooms.push_back(story->object().Require<Image>().sprite);
  }

  Object& sheet = parts.sheet;
  popup.lvl_txt =
      Label(sheet, "RescueLevel", "", At(Anchor::Top, 0, -145, 700, 90), kHeading.Sized(72));
  BuildPoster(sheet, popup, pip);
  BuildRule(sheet, -224, "bricks/key", "Break the key to save Pip");
  BuildRule(sheet, 224, "bricks/death", "Never break this one");
  BuildHearts(sheet, popup);
  popup.tips_txt = Label(sheet, "Tip", "", At(Anchor::Bottom, 0, 250, 800, 64),
                         kHeading.Sized(48).Colored(kCoral));
  popup.btnStart = IconTextButton(sheet, "StartRescueMap", "play", "Start",
                                  At(Anchor::Bottom, 0, 125, 520, 160));
  popup.btnStart->onClick.Add(&popup, &PopupRescue::StartRescueMap);

  rescue.dropdown = MakeDropdown(sheet, "ChangeLevel", At(Anchor::Top, -190, -275, 460, 100));
  // The dropdown and the extra heart carry OnlyForTest, as does each aid in BuildWinAids.
  rescue.dropdown->object().Add<OnlyForTest>();
  Button& heart = IconButton(sheet, "AddHeart", "heart", At(Anchor::Top, 350, -275, 110, 106));
  heart.onClick.Add(&rescue, &RescueMapController::AddHeart);
  heart.object().Add<OnlyForTest>();
}

// For looking at the endings.
void BuildWinAids(RescueMapController& rescue) {
  for (const auto& story : rescue.listLevels) {
    // The button is a child of its scene, so it shows only while that scene does. The call itself
    // carries no level.
    Button& win = IconButton(story->object(), "ActiveWinAnim", "check",
                             At(Anchor::TopRight, -75, -70, 110, 106), kGreen);
    win.onClick.Add(&rescue, &RescueMapController::ActiveWinAnim);
    win.object().Add<OnlyForTest>();
  }
}

}  // namespace

void BuildRescueMode(Stage& stage) {
  auto& rescue = stage.Manager<RescueMapController>("RescueMapController");
  rescue.object().SetLoadOrder(LoadOrder::kEarly);
  ReadLevels(rescue, stage.Find<GameController>().rescueConfig);

  // Under the ceiling, and behind the rest of the play screen.
  Object& stories =
      stage.playRoot.AddChild("RescueScenes", At(0, 416, kRescuePicture.x, kRescuePicture.y));
  // First among its siblings means drawn first, behind the rest of the play screen.
  stories.SetAsFirstSibling();
  // Loaded once; every Pip made from it shares the same data.
  const Rig pip = SkeletonData::Load("pip");
  rescue.listLevels = BuildRescueStories(stories, pip);

  BuildStartPopup(stage, rescue, pip);
  BuildWinAids(rescue);
  stage.Wire([&stage, &rescue] {
    // The lambda supplies the argument that a click does not carry.
    stage.menu.rescue->onClick.Add(&rescue, [&rescue] { rescue.OpenRescusePopup(true); });
  });
}

}  // namespace quindle
