/*
 * Builds the popup where the player collects gifts over a round of seven days, and gives
 * DailyRewardPage the parts it runs. The rewards are read first, because their types decide what
 * is drawn in the day cells, which are then stored in day order. Buttons are hooked up on the
 * spot, while links to the main menu and to UIManager go through Stage::Wire, whose callbacks
 * BuildScene runs after the last builder. The menu entry carries a badge while CanGet answers
 * true.
 */
#include <fmt/core.h>

#include "ads/video_reward.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "menus/daily_reward_page.h"
#include "menus/ui_manager.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

constexpr int kDays = 7;

std::vector<DailyReward> ReadWeek() {
  const Table list = Table::Load("tables/check_in.json")["rewards"];
  std::vector<DailyReward> rewards = DailyReward::ReadList(list);
  // BuildCheckIn later reads entries 0 to 6 by index with no check of its own, so the count is
  // settled here.
  if (rewards.size() != kDays) list.Refuse("expected one reward for each of the seven days");
  return rewards;
}

// A ray reward comes with as many blocks.
void GiftPicture(Object& parent, TypeReward type, float x, float y, float size) {
  if (type != TypeReward::Item_Ray) {
    Picture(parent, "Icon", RewardSprite(type), At(x, y, size, size));
    return;
  }
  // The two pictures stand side by side and touch. At size 136 each is 108.8 wide with its centre
  // 54.4 from x, so the pair is 217.6 wide and fits a cell of 290.
  const float each = size * 0.8f;
  Picture(parent, "Block", RewardSprite(TypeReward::Item_Block), At(x + each / 2, y, each, each));
  Picture(parent, "Icon", RewardSprite(type), At(x - each / 2, y, each, each));
}

ItemDailyReward& DayCell(Object& sheet, int day, TypeReward type, const Placement& placement) {
  const bool isLast = day == kDays;
  Object& cell = sheet.AddChild(fmt::format("Day{}", day), placement);
  auto& item = cell.Add<ItemDailyReward>();
  item.highlight = Panel(cell, "Today", Fill(-14), kGreen);
  // The last cell is 926 wide and the others 290, so it gets a smaller share: 0.004 of 926 is 3.7
  // units and 0.012 of 290 is 3.5, much the same swell.
  Breathe(*item.highlight, isLast ? 0.004f : 0.012f);

  Object& card = Card(cell, "Card", Fill(), isLast ? kViolet : kWhite);
  if (isLast) Rays(card, At(0, 5, 290, 290));
  const Color tagColor = isLast ? kGold : kSky;
  Object& tag = Pill(card, "Tag", At(isLast ? -290 : 0, isLast ? 5 : 112, 210, 64), tagColor);
  Label(tag, "Label", fmt::format("Day {}", day), Fill(), StrongOn(tagColor, 42));
  if (isLast) {
    GiftPicture(card, type, 0, 8, 200);
    const bool isVip = type == TypeReward::Vip;
    // A VIP reward needs a second line, so its amount moves up to 42 and leaves -42 for the words
    // below.
    item.Reward = Label(card, "Reward", "", At(290, isVip ? 42 : 5, 260, 100), kTitle);
    if (isVip) Label(card, "Kind", "VIP days", At(290, -42, 260, 70), kStrong.Sized(50));
  } else {
    GiftPicture(card, type, 0, 2, 136);
    item.Reward = Label(card, "Reward", "", At(0, -104, 240, 70), kHeading.Sized(54));
  }

  // The veil is added after the card so that it lies over it, with the tick on top.
  item.Border = Panel(cell, "Border", Fill(), kPaper.WithAlpha(0.62f));
  DoneMark(*item.Border, "Done", At(0, 0, 124, 124));
  item.Border->SetActive(false);
  return item;
}

Button& VideoButton(Object& sheet, const Placement& placement) {
  Button& button = BlankButton(sheet, "WatchVideoGetReward", placement, kOrange);
  auto& availability = button.object().Add<InterectButtonWhenHasVideoAds>();
  Object& offer = Face(button).AddChild("Offer", Fill());
  Icon(offer, "video", -118, 0, 92);
  Label(offer, "Label", fmt::format("+{}", DailyRewardPage::kVideoRubies), At(2, 0, 130, 100),
        StrongOn(kOrange, 64));
  Icon(offer, "ruby", 118, 0, 84);
  availability.objHasReward = offer;
  availability.objLoading =
      Label(Face(button), "Loading", "No video yet", Fill(), StrongOn(kOrange, 50)).object();
  return button;
}

}  // namespace

void BuildCheckIn(Stage& stage) {
  stage.Manager<UpdateTaskController>("UpdateTaskController")
      .object()
      .SetLoadOrder(LoadOrder::kEarly);

  const PopupParts popup = Popup(stage.menuRoot, "DailyRewardPage", "Daily Check-in", {1020, 1680});
  auto& page = popup.root.Add<DailyRewardPage>();
  page.Login.Rewards = ReadWeek();

  Label(popup.sheet, "Hint", "The next gift is ready 12 hours after each claim.",
        At(Anchor::Top, 0, -150, 940, 60), kNote.Sized(40));
  for (int i = 0; i < kDays; ++i) {
    // Days 1 to 6 fill two rows of three, at x -318, 0 and 318 and y -370 and -720. Day 7 has i =
    // 6, so row 2 gives -1070, raised to -1060, and its width of 926 is that of a whole row: 2 *
    // 318 + 290.
    const float x = static_cast<float>(i % 3 - 1) * 318;
    const auto row = i / 3;
    const float y = -370 - static_cast<float>(row) * 350;
    const Placement place =
        i + 1 < kDays ? At(Anchor::Top, x, y, 290, 320) : At(Anchor::Top, 0, y + 10, 926, 300);
    page._items.emplace_back(DayCell(popup.sheet, i + 1, page.Login.Rewards[i].TypeReward, place));
  }

  page._btnVideo = VideoButton(popup.sheet, At(Anchor::Bottom, -258, 290, 410, 160));
  page._btnVideo->onClick.Add(&page, &DailyRewardPage::WatchVideoGetReward);
  page._btnget = TextButton(popup.sheet, "Claim", "", At(Anchor::Bottom, 223, 290, 480, 160));
  page._btnget->object().Find("Label")->Add<LocalizedText>().key = "check_in.claim";
  page._btnget->onClick.Add(&page, [&page] { page.Claim(1); });
  page.claimByVideo =
      IconTextButton(popup.sheet, "ClaimByVideo", "video", "Claim the same gift with a video",
                     At(Anchor::Bottom, 0, 118, 926, 112), kSky);
  page.claimByVideo->onClick.Add(&page, [&page] { page.Claim(2); });
  popup.close.onClick.Add(&page, &DailyRewardPage::PlayBaseSound);

  // The local popup is gone when this runs, but animation binds to the component that its member
  // refers to, which stays in the scene.
  stage.Wire([&stage, &page, &animation = popup.animation] {
    stage.Find<UIManager>()._dailyPage = page;
    stage.menu.checkIn->onClick.Add(&animation, &PopupAnimation::Open);
    // The page opens by itself, so on closing it shows where it can be found again.
    animation.imgButton = stage.menu.checkIn->object().Find("Icon")->Require<Image>();
    BadgeWhile(*stage.menu.checkIn, "CheckInDue", [&page] { return page.CanGet(); });
  });
}

}  // namespace quindle
