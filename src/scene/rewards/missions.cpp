/*
 * Builds the daily missions popup and hands its parts to the DailyMission manager. The quests come
 * from a table, and kSlots ties them to the cards: the same five goes to the catalogue reader and
 * to the loop that builds the cards. A card starts with blank mission texts and a star picture;
 * MissionItem holds the labels, bar and button, and its onKindChanged event swaps the picture. The
 * menu entry and its badge are joined up in Stage::Wire, once the builders have run.
 */
#include "engine/assets.h"
#include "menus/daily_mission.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

constexpr int kSlots = 5;

Sprite PictureOf(EventID kind) {
  switch (kind) {
    case EventID::OnPlayClassicMode: return Sprite("rewards/mission_classic");
    case EventID::OnGetFullStarsInNewLevel: return Sprite("rewards/mission_three_stars");
    case EventID::OnUseItemInGame: return Sprite("icons/item_rocket");
    case EventID::OnTotalBreakBrickInLevel: return Sprite("rewards/mission_bricks");
    case EventID::OnOnTime10Minutes: return Sprite("rewards/mission_time");
    case EventID::OnPlay100Ball: return Sprite("rewards/mission_balls");
    case EventID::OnPlayGravity: return Sprite("rewards/mission_gravity");
    case EventID::OnGetRewardedVideo: return Sprite("rewards/mission_video");
    // A kind with no picture of its own gets the same star that a new card starts with.
    default: return Sprite("icons/star");
  }
}

MissionItem& Slot(Object& sheet, int index) {
  // Cards are 232 high and 252 apart, which leaves 20 units between them; index 4 lands at -1328.
  const float y = -320 - static_cast<float>(index) * 252;
  Object& card = Card(sheet, "Mission" + std::to_string(index), At(Anchor::Top, 0, y, 990, 232));
  auto& item = card.Add<MissionItem>();

  Image& picture = Icon(Well(card, "Kind", At(-390, 5, 164, 164)), "star", 0, 0, 128);
  item.onKindChanged.Add(&picture, [&picture](EventID kind) { picture.sprite = PictureOf(kind); });

  item.infoTxt =
      Label(card, "Info", "", At(-30, 44, 510, 104), kBody.Sized(42).Aligned(Align::Left));
  // ProgressBar answers the fill and not its frame, so barProcess is the part that shows the
  // amount.
  item.barProcess = ProgressBar(card, "Bar", At(-35, -48, 500, 58), kGreen, kDeep).object();
  item.processTxt = Label(card, "Progress", "", At(-35, -48, 460, 56), kStrong.Sized(38));

  Icon(card, "ruby", 292, 62, 68);
  item.numberRubyTxt =
      Label(card, "Rubies", "", At(400, 62, 136, 64), kHeading.Sized(50).Aligned(Align::Left));
  item.btnGetReward = TextButton(card, "GetReward", "Claim", At(356, -36, 228, 112));
  item.btnGetReward->onClick.Add(&item, &MissionItem::GetReward);
  // Shares the button's centre, is 4 units larger on each side and is added later, so it lies over
  // the button.
  item.checkObj = Picture(card, "Claimed", Sprite(), At(356, -36, 236, 120)).object();
  DoneMark(*item.checkObj, "Done", At(0, 0, 108, 108));
  return item;
}

}  // namespace

void BuildMissions(Stage& stage) {
  auto& missions = stage.Manager<DailyMission>("DailyMission");
  missions.listQuest =
      Quest::ReadCatalogue(Table::Load("tables/missions.json")["missions"], kSlots);

  const PopupParts popup = Popup(stage.menuRoot, "MissionPanel", "Missions", {1060, 1490}, kSky);
  missions.panel = popup.animation;
  Label(popup.sheet, "Hint", "Five new missions every day.", At(Anchor::Top, 0, -150, 940, 60),
        kNote.Sized(40));
  for (int i = 0; i < kSlots; ++i) missions.items.emplace_back(Slot(popup.sheet, i));

  stage.Wire([&stage, &missions] {
    stage.menu.missions->onClick.Add(&missions, &DailyMission::ShowQuestPanel);
    missions.newCompleteQuest = HiddenBadge(*stage.menu.missions, "MissionComplete");
  });
}

}  // namespace quindle
