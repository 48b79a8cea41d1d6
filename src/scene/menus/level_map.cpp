/*
 * Builds the scrolling map of levels for the main menu. One row of level buttons serves as the
 * template of a recycled list, so rows are built without knowing their levels, and LevelItem and
 * RowLevel hold the parts and pictures that are set later. The hint for a new player stands in the
 * scrolled content, beside the rows and not in one of them. BuildLevelMap puts it all together and
 * leaves the link to the saved data for the stage's wiring.
 */
#include <cmath>
#include <numbers>

#include "board/read_write.h"
#include "core/widgets.h"
#include "engine/animator.h"
#include "engine/localization.h"
#include "engine/ui/scroll_view.h"
#include "scene/menus/menu_parts.h"

namespace quindle {
namespace {

using namespace theme;

constexpr float kColumnPitch = 214, kRowPitch = 240;
// Before the first row, where the hint for a new player stands.
constexpr float kPadding = 190;

// Column 2 is the middle one: columns 0 to 4 stand at -428, -214, 0, 214 and 428.
float ColumnX(int column) { return static_cast<float>(column - 2) * kColumnPitch; }

// `pose` gets 0 to 1 and back, for ever.
void Sway(Object& object, float seconds, std::function<void(float)> pose) {
  // The cosine gives 0 at the start, 1 halfway and 0 at the end, with no speed at either end, so
  // the loop repeats without a jerk.
  auto& animator = object.Add<Animator>();
  animator.AddState(
      "Sway", seconds,
      [pose](float t) { pose(0.5f - std::cos(2 * std::numbers::pi_v<float> * t) / 2); }, true);
  animator.Play("Sway");
}

// The mark of the current level. The rays are twice as wide as the button and come first, so that
// the tile covers their middle.
Object& CurrentLook(Object& button) {
  Object& look = button.AddChild("Current", Fill());
  Image& rays = Picture(look, "Rays", Sprite("fx/rays"), At(0, 0, 330, 330));
  rays.color = kGold.WithAlpha(0.8f);
  rays.object().Add<RotateCS>().speed = -24;
  Object& tile = Picture(look, "Tile", MenuSprite("level_current"), Fill()).object();
  // Swings between 1.04 and 1.14, so the tile is always a little larger than the button's ordinary
  // ground and covers it.
  Sway(tile, 1.2f, [&tile](float t) { tile.SetLocalScale(1.04f + 0.1f * t); });
  return look;
}

// Builds every look a level can have and hands the parts and sprites to LevelItem. The order
// counts: the current look comes before the number, the stars and the lock, or its tile would
// cover them.
LevelItem& LevelButton(Object& row, int column) {
  Object& object = row.AddChild("Level", At(ColumnX(column), 0, 156, 162));
  auto& item = object.Add<LevelItem>();
  item._ground = object.Add<Image>();
  object.Add<Button>().onClick.Add(&item, &LevelItem::LoadLevel);
  item.UnLockedLevelSprite = MenuSprite("level");
  item.LockedLevelSprite = MenuSprite("level_locked");
  item.ColorLevelSprite = MenuSprite("level_color");
  item.ColorLevelLockSprite = MenuSprite("level_color_locked");
  item.StarUnlock = Sprite("icons/star");
  item.StarLock = Sprite("icons/star_empty");
  item.pathTravelled = kGold;
  item.pathAhead = Lerp(kDeep, kViolet, 0.45f);

  item.current = CurrentLook(object);
  item._text = Label(object, "Number", "", At(0, 18, 132, 90), kStrong.Sized(68));
  // The stars hang from one object, so that they are switched together. They start with the empty
  // picture.
  item.Unlocked = object.AddChild("Unlocked", Fill());
  for (const float side : {-1.f, 0.f, 1.f}) {
    item.Stars.emplace_back(Picture(*item.Unlocked, "Star", item.StarLock,
                                    At(side * 52, side == 0 ? -68 : -58, 60, 60)));
  }
  item.Locked = Picture(object, "Locked", Sprite("icons/lock"), At(0, -58, 58, 58)).object();
  return item;
}

void BuildRow(Object& object) {
  object.Place(At(0, 0, 1242, kRowPitch));
  auto& row = object.Add<RowLevel>();
  // Half a pitch up, on the border with the row above, and to the right of the last column.
  row.scenery = Picture(object, "Scenery", {}, At(552, kRowPitch / 2, 116, 104));
  for (const char* name : {"scenery_0", "scenery_1", "scenery_2", "scenery_3", "scenery_0"}) {
    row.sceneryPictures.push_back(MenuSprite(name));
  }

  // Added before the buttons, so that the arrows and turns lie beneath them.
  Object& path = object.AddChild("Path");
  for (int column = 0; column < kLevelsPerRow; ++column) {
    row.Levels[column] = LevelButton(object, column);
    // The last column has no neighbour to the right, so its arrowObjRight stays unset. The other
    // arrows stand halfway between columns, the first at -428 + 107 = -321.
    if (column == kLevelsPerRow - 1) continue;
    row.Levels[column]->arrowObjRight = Picture(path, "Arrow", MenuSprite("path"),
                                                At(ColumnX(column) + kColumnPitch / 2, 6, 48, 120))
                                            .object();
  }
  // Both ends get a turn up to the next row, because the same template is used for every row. The
  // one on the left is mirrored and stands at -524, outside its column.
  for (const int column : {0, kLevelsPerRow - 1}) {
    const float side = column == 0 ? -1 : 1;
    Object& turn = Picture(path, "Turn", MenuSprite("path_turn"),
                           At(ColumnX(column) + side * 96, 6 + kRowPitch / 2, 160, 288))
                       .object();
    turn.SetLocalScale({side, 1, 1});
    row.Levels[column]->arrowObjTop = turn;
  }
}

// Until the first level is won, a hand taps on it.
void BuildFirstLevelHint(Object& content) {
  auto& progress =
      content.AddChild("FirstLevel", At(Anchor::Bottom, 0, kPadding, 0, 0)).Add<UnlockInLevel>();
  // A child of the object that carries UnlockInLevel, so hiding the hint does not switch off the
  // component that controls it.
  Object& hint = progress.object().AddChild("Hint");
  progress.levelUnlock = 1;
  progress.LockObj = hint;

  Object& hand = Picture(hint, "Hand", MenuSprite("hand"), At(0, 0, 140, 140)).object();
  hand.SetLocalRotation(24);
  Sway(hand, 1.2f, [&hand](float t) {
    // Measured from column 0, so the hand follows the first button if the columns move. It swings
    // between (-328, -10) and (-344, 24).
    hand.SetAnchoredPosition({ColumnX(0) + 100 - 16 * t, -10 + 34 * t});
  });
  Object& text =
      LocalizedLabel(hint, "Text", "menu.first_level", At(120, -52, 740, 80), kStrong).object();
  text.Add<ShowTextAfterTime>().delayShow = 0.3f;
  text.Add<UpdateLocalesAfterXSecond>().localizeStringEvent = text.Require<LocalizedText>();
}

}  // namespace

SelectLevelPage& BuildLevelMap(Stage& stage, Object& page, const Placement& placement) {
  ScrollView& view = ScrollView::Create(page, "LevelMap", placement);
  auto& list = view.object().Add<RecycledList>();
  list.rowPitch = kRowPitch;
  list.padding = kPadding;
  // The first row is at the bottom. That is why the hint is anchored to the content's lower edge,
  // with the list's padding as its height.
  list.growsUpward = true;
  list.AddTemplate(Template("Item", BuildRow));
  BuildFirstLevelHint(view.Content());

  auto& map = view.object().Add<SelectLevelPage>();
  map._list = list;
  // ReadWrite is looked up only when the stage is wired, so it need not exist while the map is
  // being built.
  stage.Wire([&] { map._data = stage.Find<ReadWrite>(); });
  return map;
}

}  // namespace quindle
