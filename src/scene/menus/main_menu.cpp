/*
 * Builds the main menu: a header with balances and rewards, the level map in the middle, and a
 * dock whose entries can be locked. The builders fill two structures as they go: MainPanel gets
 * the parts that it changes while running, and stage.menu gets the entries and empty slots that
 * other screens attach to. Whatever needs an object from another builder waits in stage.Wire.
 * Pieces built later lie over earlier ones, so the order of the calls is also the order of
 * drawing.
 */
#include <fmt/core.h>

#include "board/board.h"
#include "core/effects.h"
#include "core/local_count_down.h"
#include "engine/assets.h"
#include "menus/main_panel.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"
#include "scene/menus/menu_parts.h"
#include "scene/screens.h"
#include "scene/theme/balance.h"

namespace quindle {
namespace {

using namespace theme;

// The map's insets and the height of the lock hint are worked out from these, so a change here
// moves them along.
constexpr float kHeaderHeight = 760, kDockHeight = 250;

// The entries of a row spread over the screen's width.
Vec2 EntryAnchor(int place) { return {0.5f + (static_cast<float>(place) - 2.5f) * 0.161f, 0.5f}; }

Button& Entry(Object& row, int place, std::string name, std::string_view picture,
              std::string caption, Color tile = kViolet) {
  // The anchors run from 0.0975 for place 0 to 0.9025 for place 5, evenly to both sides of the
  // middle.
  Button& entry = BareButton(row, std::move(name), At(EntryAnchor(place), 0, 0, 180, 200));
  Card(entry.object(), "Tile", At(0, 22, 164, 152), tile);
  // LockedEntry and BuildDock look up "Icon" by name, and LockedEntry also "Caption", so the names
  // must not change here alone.
  Picture(entry.object(), "Icon", MenuSprite(picture), At(0, 30, 132, 132));
  Label(entry.object(), "Caption", std::move(caption), At(0, -80, 194, 46), kStrong.Sized(34));
  return entry;
}

Object& Chip(Object& parent, std::string name, std::string text, const Placement& placement,
             Color color) {
  Object& chip = Pill(parent, std::move(name), placement, kWhite);
  Pill(chip, "Inside", Fill(4), color);
  Label(chip, "Text", std::move(text), Fill(10, 0, 10, 0), kLight.Sized(34));
  return chip;
}

// The badge sits on the entry itself, so it is hidden along with it. Each feature needs a key of
// its own, and a press on the entry also reaches the badge.
void AddNewBadge(Button& entry, std::string key) {
  auto& badge =
      Chip(entry.object(), "New", "NEW", At(-34, 96, 116, 52), kCoral).Add<NewItemClick>();
  badge.nameItem = std::move(key);
  entry.onClick.Add(&badge, &NewItemClick::OnClick);
}

// A slab that reaches past the screen's edges, but for the one that faces the map.
void Slab(Object& parent, float beyondTop, float beyondBottom) {
  // The rim runs 8 past both sides and further past one end. With 80 and 0 for the header, only
  // the lower edge is seen, and with 0 and 80 for the dock only the upper one.
  Object& rim = Panel(parent, "Slab", Fill(-8, -beyondTop, -8, -beyondBottom), kViolet);
  Panel(rim, "Inside", Fill(8), kDeep);
}

void BuildBalances(Stage& stage, Object& header, MainPanel& panel) {
  // An empty place, like StarBarSlot in BuildHeader, handed on through stage.menu for another
  // builder to fill.
  stage.menu.profileSlot = header.AddChild("ProfileSlot", At(Anchor::TopLeft, 240, -92, 430, 150));
  panel._textGem =
      AmountPill(header, "RubyBar", TypeReward::Gem, At(Anchor::TopRight, -596, -88, 300, 88));
  // AmountPill answers the label, so the bar around it is reached as the label's parent. Another
  // object in between would break this.
  panel.rubyBar = panel._textGem->object().Parent();
  panel._textStar =
      AmountPill(header, "StarTotal", TypeReward::Star, At(Anchor::TopRight, -296, -88, 250, 88));
  stage.menu.settings =
      RoundButton(header, "OpenSettings", "gear", At(Anchor::TopRight, -86, -90, 124, 124));

  BalancePill(header, "BCoinBar", TypeReward::bCoin, At(Anchor::TopLeft, 152, -272, 236, 80));
  Picture(header, "Logo", MenuSprite("logo"), At(Anchor::Top, 4, -268, 660, 202));
  BalancePill(header, "YCoinBar", TypeReward::yCoin, At(Anchor::TopRight, -146, -272, 236, 80));
}

void BuildBonus(Stage& stage, Object& row, int place, MainPanel& panel) {
  auto& countDown = stage.Manager<LocalCountDown>("BonusCountDown");
  // In seconds, from 1 to a whole day.
  countDown.MaxTime = Table::Load("tables/menu.json")["bonusSeconds"].Int(1, 86'400);
  countDown.repeats = false;
  panel._countDown = countDown;
  // The countdown exists at once, but GenFollowData may not yet, so it is handed over during the
  // wiring.
  stage.Wire([&stage, &countDown] { stage.Find<GenFollowData>().bonusCountDown = countDown; });

  Button& bonus = Entry(row, place, "WatchVideoBonus", "bonus", "Free Balls");
  Object& video = Pill(bonus.object(), "Video", At(62, -22, 62, 62), kOrange);
  Icon(video, "video", 0, 0, 44);
  bonus.onClick.Add(&panel, &MainPanel::WatchVideoBonus);
  panel._btnBonus = bonus;
  // Hangs from the row and not from the button, so the time can show while the button is hidden.
  // It has the button's anchor, so it appears in the same place.
  panel._textBonus =
      Label(row, "BonusTime", "", At(EntryAnchor(place), 0, 26, 160, 70), kStrong.Colored(kGold));
}

// The slab goes in first, as the ground for everything else. The six entries are added from left
// to right, with the video bonus as the fifth.
void BuildHeader(Stage& stage, MainPanel& panel) {
  Object& header = panel.object().AddChild("Header", TopBand(kHeaderHeight));
  Slab(header, 80, 0);
  BuildBalances(stage, header, panel);

  MenuEntries& menu = stage.menu;
  Object& row = header.AddChild("Rewards", TopBand(200, 380));
  menu.checkIn = Entry(row, 0, "OpenCheckIn", "check_in", "Check-in");
  menu.missions = Entry(row, 1, "OpenMissions", "missions", "Missions");
  menu.battlePass = Entry(row, 2, "OpenBattlePass", "battle_pass", "Pass");
  menu.rubyBank = Entry(row, 3, "OpenRubyBank", "ruby_bank", "Bank");
  BuildBonus(stage, row, 4, panel);
  menu.shop = Entry(row, 5, "OpenShop", "shop", "Shop");
  menu.starBarSlot = header.AddChild("StarBarSlot", At(Anchor::Bottom, 0, 97, 1160, 150));
}

TipsLock& BuildLockHint(Object& page) {
  // Stands 16 above the dock and spans the same width, which LockedEntry relies on when it places
  // the arrows.
  Object& hint = page.AddChild("LockHint", BottomBand(130, kDockHeight + 16));
  hint.SetActive(false);
  // The hint lies over the map, and without this it would catch the taps meant for the levels
  // under it.
  hint.Add<Group>().takesPointer = false;
  Panel(hint, "Bubble", Fill(30, 0, 30, 0), kWhite);
  return hint.Add<TipsLock>();
}

// What LockedEntry needs for one feature. The name is joined to "Locked", "Open" and "Hint" to
// name its objects, so it must differ from feature to feature.
struct Feature {
  std::string name;
  std::string_view picture;
  std::string caption;
  int level;
  // What the lock's hint promises.
  std::string_view promise;
};

// Builds the entry, hidden, and the lock that stands in its place.
Button& LockedEntry(Object& dock, int place, const Feature& feature, TipsLock& hint,
                    Handle<Object>& lockSlot, Handle<Object>& entrySlot) {
  Button& lock =
      Entry(dock, place, "Locked" + feature.name, feature.picture, feature.caption, kNight);
  // Fades the picture and the caption of an ordinary entry, so that the lock keeps the shape of
  // what it stands for.
  lock.object().Find("Icon")->Require<Image>().color = kLilac.WithAlpha(0.55f);
  lock.object().Find("Caption")->Require<Text>().color = kLilac;
  Icon(lock.object(), "lock", 58, 76, 68);
  Chip(lock.object(), "Level", fmt::format("Lv {}", feature.level), At(0, -24, 124, 50), kDeep);
  lockSlot = lock.object();

  Object& arrow = hint.object().AddChild("Hint" + feature.name, Fill());
  // Takes only the x of the entry's anchor. The hint and the dock are equally wide, so the arrow
  // points at the right entry.
  Picture(arrow, "Arrow", MenuSprite("pointer"), At({EntryAnchor(place).x, 0}, 0, -16, 64, 38));
  Label(arrow, "Text", fmt::format("Reach level {} to {}", feature.level, feature.promise),
        Fill(60, 10, 60, 10), kBody);
  // Read before the arrow is added, so the size is the new arrow's index: 0 for the first locked
  // entry, 1 for the second. The button keeps the number, so arrows must not be removed or
  // reordered later.
  const int idArrow = static_cast<int>(hint.arrows.size());
  hint.arrows.emplace_back(arrow);
  lock.onClick.Add(&hint, [&hint, idArrow] { hint.Show(idArrow); });

  Button& entry = Entry(dock, place, "Open" + feature.name, feature.picture, feature.caption);
  // The lock and the entry share one place, so exactly one of them should be shown. Both go back
  // through the slots, for MainPanel to swap.
  entry.SetActive(false);
  entrySlot = entry.object();
  return entry;
}

void BuildDock(Stage& stage, MainPanel& panel) {
  Object& dock = panel.object().AddChild("Dock", BottomBand(kDockHeight));
  Slab(dock, 0, 80);
  // Has to exist before the locked entries, since each of them adds its own arrow to it.
  TipsLock& hint = BuildLockHint(panel.object());

  MenuEntries& menu = stage.menu;
  Button& modes = Entry(dock, 0, "OpenModePopup", "modes", "Modes");
  modes.object().Find("Icon")->Add<ModeButtonAnim>();
  BuildModeChooser(stage, modes);
  menu.christmas = Entry(dock, 1, "OpenChristmas", "christmas", "Christmas");
  menu.rescue = LockedEntry(
      dock, 2, {"Rescue", "rescue", "Rescue", MainPanel::kRescueLevel, "go on rescue missions"},
      hint, panel.lockMapRescue, panel.mapRescue);
  menu.album = LockedEntry(
      dock, 3, {"Album", "album", "Album", MainPanel::kAlbumLevel, "open the photo album"}, hint,
      panel.lockAlbum, panel.album);
  menu.interestTrip = LockedEntry(dock, 4,
                                  {"InterestTrip", "interest_trip", "Trip",
                                   MainPanel::kInterestTripLevel, "start the interest trip"},
                                  hint, panel.lockMapInterest, panel.mapInterest);
  menu.leaderboard = LockedEntry(dock, 5,
                                 {"Leaderboard", "leaderboard", "Ranking",
                                  MainPanel::kLeaderboardLevel, "join the leaderboards"},
                                 hint, panel.lockLeaderBoard, panel.leaderBoard);
  // These are the open entries, not their locks, so a badge cannot be seen before its feature's
  // entry is.
  AddNewBadge(*menu.rescue, "newRescue");
  AddNewBadge(*menu.interestTrip, "newInterest");
  AddNewBadge(*menu.leaderboard, "newLeaderboard");
}

// Two buttons, 390 wide and 40 apart: the left one calls MainPanel::Quit, and the right one only
// closes the popup.
void BuildQuitPopup(Stage& stage, MainPanel& panel) {
  const PopupParts popup = Popup(stage.menuRoot, "QuitPopup", "Leaving?", {940, 860});
  panel.popupQuit = popup.animation;
  Picture(popup.sheet, "Ball", MenuSprite("ball_sad"), At(0, 160, 400, 300));
  Label(popup.sheet, "Question", "Quit the game?\nYour progress is saved.", At(0, -90, 800, 150),
        kBody.Sized(52));
  TextButton(popup.sheet, "Quit", "Quit", At(Anchor::Bottom, -215, 130, 390, 150), kCoral)
      .onClick.Add(&panel, &MainPanel::Quit);
  TextButton(popup.sheet, "Stay", "Stay", At(Anchor::Bottom, 215, 130, 390, 150))
      .onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
}

}  // namespace

// The header and the dock must come after the map, which reaches 40 under each of them: it starts
// 720 below the top and ends 210 above the bottom.
void BuildMainMenu(Stage& stage) {
  auto& manager = stage.Manager<UIManager>("UIManager");
  manager._mainScene = stage.menuRoot;
  // PlayUI belongs to another screen, so it is fetched only when the stage is wired.
  stage.Wire([&] { manager._playScene = stage.Find<PlayUI>(); });

  auto& panel = stage.menuRoot.AddChild("MainPanel", Fill()).Add<MainPanel>();
  // It hides the board's frame, which stays up between games.
  Backdrop(panel.object());
  // The map runs on under the rounded corners of the header and the dock.
  SelectLevelPage& map =
      BuildLevelMap(stage, panel.object(), Fill(0, kHeaderHeight - 40, 0, kDockHeight - 40));
  manager._levelPage = map;
  BuildHeader(stage, panel);
  BuildDock(stage, panel);

  // The settings and the test panel are given the map, so they can only be built once it exists.
  BuildSettings(stage, map);
  BuildTestPanel(stage, manager, map);
  BuildQuitPopup(stage, panel);
  BuildRatePopup(stage);
}

}  // namespace quindle
