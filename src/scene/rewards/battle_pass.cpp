/*
 * Builds the battle pass popup: the star total with its bar, the ladder of rewards, and the
 * buttons that claim them. BattlePassConfig holds the ladder read from the table, and one row is
 * built for each entry, so a row and its data share an index. Nothing that depends on progress is
 * written while building. Two listeners on EventEnable do that when the popup is shown: one
 * updates the stars, the other lets the pass check itself, then arranges the buttons and scrolls
 * the list.
 */
#include "menus/battle_pass.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_master.h"
#include "engine/assets.h"
#include "engine/ui/scroll_view.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

// The pitch is the distance from one row's centre to the next; the padding is left free above the
// first row and below the last.
constexpr float kRowPitch = 146, kListPadding = 20;

// The parts of a reward's card that its row has to change later. It holds references and serves
// just to carry them from Cell to Row.
struct RewardCell {
  Object& card;
  Text& amount;
  Object& claimed;
  Object& lock;
};

RewardCell Cell(Object& row, std::string name, const Placement& placement, Color color) {
  Object& card = Card(row, std::move(name), placement, color);
  Picture(card, "Icon", RewardSprite(TypeReward::Gem), At(-72, 5, 76, 76));
  Text& amount =
      Label(card, "Amount", "", At(46, 5, 144, 70), kHeading.Aligned(Align::Left).Sized(48));
  // The tick and the lock use the same corner, so they would overlap if both were shown. The tick
  // belongs to the claimed veil and comes and goes with it.
  const Placement corner = At(Anchor::TopRight, -18, -16, 54, 54);
  Object& claimed = Panel(card, "Claimed", Fill(), kSand.WithAlpha(0.6f));
  DoneMark(claimed, "Done", corner);
  return {card, amount, claimed, Picture(card, "Lock", Sprite("icons/lock"), corner).object()};
}

BattlePassRow& Row(Object& content, int index) {
  // Finds the row's centre, measured down from the top of the content. Row 0 is at -20 - 73 = -93
  // and row 1 at -239.
  const float y = -kListPadding - (static_cast<float>(index) + 0.5f) * kRowPitch;
  Object& object =
      content.AddChild("Row" + std::to_string(index),
                       At(Anchor::Top, 0, y, BattlePassRow::kSize.x, BattlePassRow::kSize.y));
  auto& row = object.Add<BattlePassRow>();

  Object& step = Card(object, "Step", At(Anchor::Left, 100, 0, 200, 130), kViolet);
  Icon(step, "star", -54, 7, 68);
  row.numberStar = Label(step, "Stars", "", At(36, 5, 106, 70), kStrong.Sized(48));

  // The margins leave gaps of 14 on both sides: the step takes the first 200 and the premium card
  // the last 256.
  const RewardCell free = Cell(object, "Free", Fill(214, 0, 270, 0), kWhite);
  row.numberFree = free.amount;
  row.overlayFree = free.claimed;
  row.lockIconFree = free.lock;
  // The outline reaches 2 past the card on each side, and its badge is a child, so one object
  // shows or hides both. Only the free card has this mark; the premium one has a glow and a crown
  // instead.
  row.readyFree = free.card.AddChild("Ready", Fill(-2));
  row.readyFree->Add<Image>(Sprite("ui/outline"), kGreen);
  Badge(*row.readyFree, "Badge");

  const RewardCell premium = Cell(object, "Premium", At(Anchor::Right, -128, 0, 256, 130), kGold);
  row.numberPremium = premium.amount;
  row.overlayPremium = premium.claimed;
  row.lockIconPremium = premium.lock;
  row.glow = Picture(premium.card, "Glow", Sprite("fx/sparkle"), At(-48, 34, 50, 50)).object();
  row.lockObj =
      Picture(premium.card, "Crown", Sprite("icons/vip"), At(Anchor::TopLeft, 16, -14, 48, 48))
          .object();
  return row;
}

// Alone, the free track's button stands in the middle.
void ArrangeButtons(BattlePassConfig& pass) {
  // With both buttons, 390 wide, the free one goes to -205, opposite the premium one at 205, which
  // leaves 20 between them. The height is kept.
  const bool hasPremium = pass.btnClaimPremium->ActiveSelf();
  Object& claim = pass.claimFreeBtn->object();
  claim.SetAnchoredPosition({hasPremium ? -205 : 0, claim.AnchoredPosition().y});
}

void ScrollToFirstUnclaimed(const BattlePassConfig& pass, ScrollView& list) {
  // The number of claimed rows serves as the index of the first unclaimed one, which holds as long
  // as rows are claimed from the bottom without gaps. Taking one off keeps the last claimed row in
  // view above it: five claimed give 4 * 146 = 584.
  const auto claimed = std::ranges::count(pass.BattlePass, true, &BattlePassRowData::freeClaim);
  list.SetOffset(static_cast<float>(claimed - 1) * kRowPitch);
}

// The star total, and how far it is to the next row.
void Standing(Object& sheet, BattlePassPopup& popup, const BattlePassConfig& pass) {
  Object& card = Card(sheet, "Standing", At(Anchor::Top, 0, -235, 800, 210), kDeep);
  Rays(card, At(-290, 6, 200, 200));
  Icon(card, "star", -290, 10, 140);
  Text& goal = Label(card, "Goal", "", At(90, 52, 560, 64), kLight.Sized(42));
  Object& bar = ProgressBar(card, "Bar", At(90, -28, 550, 66), kGold).object();
  Text& total = Label(card, "Total", "", At(90, -28, 500, 60), kStrong.Sized(44));

  popup.EventEnable.Add(&popup, [&pass, &goal, &bar, &total] {
    const int stars = GameMaster::Instance->TotalStars();
    // Finds the first row that needs more stars than the player has, so a row met exactly counts
    // as reached. The search relies on the ladder rising by starUnlock. With rows at 10, 20 and 30
    // and 20 stars, the next is 30 and the label says "20/30".
    const auto next =
        std::ranges::upper_bound(pass.BattlePass, stars, {}, &BattlePassRowData::starUnlock);
    const bool isAtTop = next == pass.BattlePass.end();
    goal.SetText(isAtTop ? "You reached the top!" : "Stars for the next reward");
    total.SetText(isAtTop ? std::to_string(stars) : fmt::format("{}/{}", stars, next->starUnlock));
    // Past the last row there is no next entry to read, so the stars are measured against
    // themselves and the bar is full.
    const int needed = isAtTop ? stars : next->starUnlock;
    // The bar is filled by its horizontal scale, from 0 to 1. The test for stars above 0 also
    // avoids dividing 0 by 0 when the ladder has no rows.
    bar.SetLocalScale(
        {stars > 0 ? static_cast<float>(stars) / static_cast<float>(needed) : 0, 1, 1});
  });
}

}  // namespace

void BuildBattlePass(Stage& stage) {
  const PopupParts popup = Popup(stage.menuRoot, "BattlePass", "Battle Pass", {900, 1730}, kOrange);
  auto& pass = popup.root.Add<BattlePassConfig>();
  auto& shown = popup.root.Add<BattlePassPopup>();
  // The ladder is read before anything else is built, because its size sets the height of the list
  // and the number of rows.
  pass.BattlePass = BattlePassRowData::ReadLadder(Table::Load("tables/battle_pass.json")["rows"]);
  const int rows = static_cast<int>(pass.BattlePass.size());

  Standing(popup.sheet, shown, pass);
  ScrollView& list = ScrollView::Create(Well(popup.sheet, "Ladder", Fill(50, 365, 50, 235)), "List",
                                        Fill(0, 8, 0, 4));
  // Uses the same pitch and padding as Row, so the last row ends just above the lower padding. Ten
  // rows make 1460 + 40 = 1500.
  list.Content().Place(TopBand(static_cast<float>(rows) * kRowPitch + 2 * kListPadding));
  for (int i = 0; i < rows; ++i) pass._list.emplace_back(Row(list.Content(), i));

  pass.claimFreeBtn =
      TextButton(popup.sheet, "ClaimFree", "Claim all", At(Anchor::Bottom, 0, 122, 390, 150));
  pass.claimFreeBtn->onClick.Add(&pass, &BattlePassConfig::ClaimFree);
  pass.claimPremiumBtn = TextButton(popup.sheet, "ClaimPremium", "Premium",
                                    At(Anchor::Bottom, 205, 122, 390, 150), kGold);
  pass.claimPremiumBtn->onClick.Add(&pass, &BattlePassConfig::ClaimPremium);
  // The button's object is kept beside the button itself; ArrangeButtons asks it whether the
  // premium button is shown.
  pass.btnClaimPremium = pass.claimPremiumBtn->object();

  shown.EventEnable.Add(&pass, [&pass, &list] {
    // The check comes first, so that the buttons and the scroll offset follow the state it leaves
    // behind.
    pass.CheckEnable();
    ArrangeButtons(pass);
    ScrollToFirstUnclaimed(pass, list);
  });

  // The animation is captured on its own, because popup is a local that is gone by the time a
  // later callback runs.
  stage.Wire([&stage, &pass, &animation = popup.animation] {
    Button& entry = *stage.menu.battlePass;
    entry.onClick.Add(&animation, &PopupAnimation::Open);
    // The badge sits on the menu's button, outside the popup, and gets the pass to look at. Its
    // check is tied to the popup animation's action, so the mark is brought up to date from there.
    auto& badge = entry.object().Add<CheckCanClaim>();
    badge.newItem = HiddenBadge(entry, "BattlePassDue");
    badge.battlePassConfig = pass;
    animation.action.Add(&badge, &CheckCanClaim::Check);
  });
}

}  // namespace quindle
