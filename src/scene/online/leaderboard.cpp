/*
 * Builds the leaderboard page with its tabs, a scrolling list of players and a line for the
 * player's own rank. RankLeaderboard sits on the popup's object and holds links to the parts; tab
 * changes call its methods, one per ranking. Rows come from a template made by BuildRow, while the
 * own line is served by MyRank and the profile components. The menu's leaderboard button must
 * exist before BuildLeaderboard is called.
 */
#include "core/messages.h"
#include "engine/ui/scroll_view.h"
#include "online/rank_leaderboard.h"
#include "scene/online/portrait.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

// The page's fixed width, which the row of tabs fills exactly.
constexpr float kWidth = 1180;
// The columns' centres, from the middle of a row.
constexpr float kRankX = -484, kPortraitX = -340, kFlagX = -218, kNameX = 62, kScoreX = 410;

// Makes a row without player data and links its parts to ItemRank. As rows are recycled for
// different players, whatever varies between them needs such a link.
void BuildRow(Object& row) {
  row.Place(At(0, 0, ItemRank::kSize.x, ItemRank::kSize.y));
  auto& item = row.Add<ItemRank>();
  item.bgItem = row.Add<Image>(Sprite("ui/card"));
  // The order matters: index 0 is gold, 1 silver and 2 bronze.
  item.iconRankSprite = {Sprite("online/medal_gold"), Sprite("online/medal_silver"),
                         Sprite("online/medal_bronze")};
  // The medal and the rank number share one column, so they would overlap if both were shown.
  item.iconRank = Picture(row, "Medal", {}, At(kRankX, 2, 116, 116));
  item.rankNumber = Label(row, "Rank", "", At(kRankX, 6, 126, 70), kHeading.Sized(48));
  const Portrait portrait = AddPortrait(row, At(kPortraitX, 3, 124, 124));
  item.avatarImage = portrait.avatar;
  item.frameImage = portrait.frame;
  item.countryFlag = Picture(row, "Flag", {}, At(kFlagX, 3, 88, 66));
  item.playerName =
      Label(row, "Name", "", At(kNameX, 4, 420, 80), kHeading.Sized(50).Aligned(Align::Left));
  item.scoreNumber = Label(Pill(row, "ScorePlate", At(kScoreX, 4, 250, 76), kDeep), "Score", "",
                           Fill(18, 0, 18, 0), kStrong.Sized(46));
}

void BuildTabs(Object& page, RankLeaderboard& board) {
  struct Entry {
    const char* name;
    const char* label;
    void (RankLeaderboard::*show)(const Toggle*);
  };
  constexpr Entry kTabs[] = {{"LevelTab", "Level", &RankLeaderboard::GetRankNormalLevel},
                             {"StarsTab", "Stars", &RankLeaderboard::GetRankNormalStars},
                             {"ClassicTab", "Classic", &RankLeaderboard::GetRankClassic},
                             {"GravityTab", "Gravity", &RankLeaderboard::GetRankGravity},
                             {"100BallTab", "100 Ball", &RankLeaderboard::GetRank100balls}};
  Object& row = page.AddChild("Tabs", TopBand(116, 470));
  board._tabs = row.Add<ToggleGroup>();
  // Five tabs start at -476 and step by 238, ending at 476. At 228 wide they leave gaps of 10 and
  // reach from -590 to 590. Another tab would need new sizes.
  for (float x = -476; const Entry& entry : kTabs) {
    Toggle& tab = Tab(row, entry.name, entry.label, At(x, 0, 228, 116));
    for (Text* label : tab.object().GetAllInChildren<Text>()) label->style.size = 42;
    board._tabs->Add(tab);
    // The address test is true for the first entry alone, and works because entry is a reference
    // into kTabs; a copy would never match. Setting the state without notice keeps the build from
    // starting a request.
    tab.SetOnWithoutNotify(&entry == kTabs);
    // The request that a change of tab gives up would leave its dots behind.
    tab.onValueChanged.Add(&board, &RankLeaderboard::Maxloading);
    // The member pointer is copied because kTabs is local to this function, whereas the tab lives
    // on in the scene and can be captured by reference.
    tab.onValueChanged.Add(&board, [&board, &tab, show = entry.show] { (board.*show)(&tab); });
    x += 238;
  }
}

void BuildList(Object& page, RankLeaderboard& board) {
  // The tabs end 586 below the top and the own line ends 230 above the bottom, so these insets
  // leave 20 on either side.
  Object& panel = Panel(page, "Board", Fill(0, 606, 0, 250), kDeep);
  Picture(panel, "Watermark", Sprite("online/podium"), At(0, -60, 760, 570)).color =
      kWhite.WithAlpha(0.16f);
  const TextStyle heading = kLight.Sized(40).Colored(kLilac);
  Label(panel, "RankLabel", "Rank", At(Anchor::Top, kRankX, -52, 160, 60), heading);
  Label(panel, "NameLabel", "Player", At(Anchor::Top, kNameX, -52, 420, 60),
        heading.Aligned(Align::Left));
  // The text fits the tab that starts selected. The board keeps this heading, unlike the other
  // two, since the score's meaning depends on the tab.
  board.scoreLabel =
      Label(panel, "ScoreLabel", "Level", At(Anchor::Top, kScoreX, -52, 250, 60), heading);

  auto& list = ScrollView::Create(panel, "Rows", Fill(0, 92, 0, 24)).object().Add<RecycledList>();
  // The pitch is the row height plus a gap of 14. It uses the same kSize as BuildRow, so rows
  // can't overlap when that height changes.
  list.rowPitch = ItemRank::kSize.y + 14;
  list.AddTemplate(Template("Item", BuildRow));
  board._list = list;

  Object& loading = panel.AddChild("BoardLoading", At(Anchor::Top, 0, -260, 0, 0));
  loading.Add<PulsingDots>().dots = Dots(loading, At(0, 0, 360, 70));
  loading.SetActive(false);
  board.loading = loading;
}

MyRank& BuildOwnLine(Object& page) {
  Object& line = Card(page, "OwnLine", BottomBand(190, 40), kViolet);
  AddOwnPortrait(line, At(Anchor::Left, 110, 6, 184, 184));
  AddOwnName(line, At(Anchor::Left, 420, 6, 400, 80), kStrong.Aligned(Align::Left));
  auto& myRank = line.Add<MyRank>();
  const TextStyle figures = kStrong.Sized(48).Aligned(Align::Right);
  // The two lines are 64 high and 70 apart. Their right edge is 44 from the card's edge: 294 less
  // half of 500.
  myRank.myrank =
      Label(line, "MyRanking", "", At(Anchor::Right, -294, 42, 500, 64), figures.Colored(kGold));
  myRank.myrecord = Label(line, "MyRecord", "", At(Anchor::Right, -294, -28, 500, 64), figures);
  return myRank;
}

}  // namespace

void BuildLeaderboard(Stage& stage) {
  PopupAnimation& animation = BarePopup(stage.menuRoot, "LeaderboardPage");
  stage.menu.leaderboard->onClick.Add(&animation, &PopupAnimation::Open);
  auto& board = animation.object().Add<RankLeaderboard>();
  // Opening the page runs the same method as a change of tab.
  animation.actionEnable.Add(&board, &RankLeaderboard::Maxloading);

  // Anchored from bottom to top with no extra height, the page is as tall as its parent but keeps
  // its width.
  Object& page = Backdrop(animation.object())
                     .AddChild("Page", {.anchorMin = Anchor::Bottom,
                                        .anchorMax = Anchor::Top,
                                        .sizeDelta = {kWidth, 0}});
  Rays(page, At(Anchor::Top, 0, -190, 620, 620));
  Picture(page, "Podium", Sprite("online/podium"), At(Anchor::Top, 0, -166, 380, 285));
  Ribbon(page, "Ribbon", "Leaderboard", At(Anchor::Top, 0, -366, 840, 190));
  RoundButton(page, "ClosePopup", "close", At(Anchor::TopRight, -64, -96, 128, 128), kCoral)
      .onClick.Add(&animation, [&animation] { animation.ClosePopup(); });
  BuildTabs(page, board);
  BuildList(page, board);
  board.myRank = BuildOwnLine(page);
}

}  // namespace quindle
