/*
 * Builds the chest popup and the ordinary reward popup on one shared frame. BuildRewardPopup makes
 * the sheet, the stage, the labels and the Collect button and stores them in the logic object, and
 * the two builders then add what only their popup has. The parts it returns let them hang pictures
 * on the prize and further buttons in the row.
 */
#include "menus/reward_popups.h"

#include "engine/animator.h"
#include "engine/ui/layout.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

constexpr Vec2 kSheet{940, 1080};
constexpr Vec2 kButton{400, 160};

// The star leads, because the first picture is drawn smaller and stars are never a prize.
std::vector<IconFollowReward> RewardIcons() {
  // The cast from int needs the kinds from 0 up to Star to be numbered without gaps.
  // BuildRewardPopup takes the front entry as the first picture, so the order matters.
  std::vector<IconFollowReward> icons;
  for (auto kind = static_cast<int>(TypeReward::Star); kind >= 0; --kind) {
    icons.push_back({TypeReward(kind), RewardSprite(TypeReward(kind))});
  }
  return icons;
}

// A lit stage with a gently floating prize. Answers what the prize's pictures go in.
Object& PrizeStage(Object& sheet) {
  Object& stage = Well(sheet, "Stage", At(Anchor::Top, 0, -450, 820, 660), kDeep);
  Object& light = stage.AddChild("Light", Fill(14));
  light.Add<Clip>();
  Rays(light, At(0, 80, 860, 860));
  Picture(light, "Glow", Sprite("fx/glow"), At(0, 80, 620, 620)).color = kGold.WithAlpha(0.6f);
  for (const Vec3 spot :
       {Vec3(-270, 210, 80), Vec3(280, 160, 60), Vec3(-230, -40, 46), Vec3(250, -50, 84)}) {
    Picture(light, "Sparkle", Sprite("fx/sparkle"), At(spot.x, spot.y, spot.z, spot.z));
  }

  // A point without size: what is added to it is placed around its centre and floats along.
  Object& prize = stage.AddChild("Prize", At(0, 80, 0, 0));
  auto& floating = prize.Add<Animator>();
  // The real clock keeps the prize moving while the time scale is 0.
  floating.clock = Clock::Real;
  floating.AddState(
      "Float", 2.4f,
      [&prize](float t) {
        // t runs from 0 to 1 in 2.4 seconds and 6.2832 is a full turn, so the height swings
        // between 68 and 92 and ends where it began, without a jump at the loop.
        prize.SetAnchoredPosition({0, 80 + 12 * std::sin(t * 6.2832f)});
      },
      true);
  floating.Play("Float");
  return prize;
}

struct RewardParts {
  PopupParts popup;
  Object& prize;
  // A centred row.
  Object& buttons;
};

RewardParts BuildRewardPopup(Stage& stage, RewardPopup& logic, std::string name,
                             std::string title) {
  const PopupParts popup = Popup(stage.popups, std::move(name), std::move(title), kSheet, kGold);
  Object& prize = PrizeStage(popup.sheet);
  // The amount and the name go on the stage, not on the prize, so they neither float with it nor
  // grow when the chest popup scales the prize by 3.
  Object& backdrop = *prize.Parent();
  logic.Container = popup.root;
  logic.Rewards = RewardIcons();
  logic._icon = Picture(prize, "RewardIcon", logic.Rewards.front().Sprite, At(0, 0, 300, 300));
  logic._number = Label(backdrop, "RewardAmount", "", At(0, -165, 700, 130), kTitle.Sized(116));
  logic.caption = Label(backdrop, "RewardName", "", At(0, -268, 700, 70), kStrong.Colored(kGold));

  // Room for two buttons: 400 + 24 + 400 = 824 of the 860 units.
  Object& buttons = popup.sheet.AddChild("Buttons", At(Anchor::Bottom, 0, 150, 860, kButton.y));
  auto& row = buttons.Add<StackLayout>();
  row.isHorizontal = true;
  row.spacing = {24, 0};
  // The capture refers to the animation itself, because the local PopupParts is gone by the time
  // of a press.
  TextButton(buttons, "CloseReward", "Collect", At(0, 0, kButton.x, kButton.y))
      .onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
  return {popup, prize, buttons};
}

void BuildChestReward(Stage& stage) {
  auto& chest = stage.Manager<InterestReward>("InterestReward");
  const RewardParts parts = BuildRewardPopup(stage, chest, "ChestRewardPopup", "Treasure!");
  // Its icon is 100 high.
  parts.prize.SetLocalScale(3);
  // Also a child of the stage, so that the prize's scale leaves it alone.
  Object& tag = Pill(*parts.prize.Parent(), "Position", At(Anchor::TopRight, -110, -62, 170, 72),
                     kNight.WithAlpha(0.7f));
  chest.position = Label(tag, "Text", "", Fill(), kLight);
  chest.next = IconTextButton(parts.buttons, "GetNextReward", "arrow_right", "Next",
                              At(0, 0, kButton.x, kButton.y), kSky);
  chest.next->onClick.Add(&chest, &InterestReward::GetNextReward);
}

void BuildNormalReward(Stage& stage) {
  auto& reward = stage.Manager<NormalReward>("NormalReward");
  const RewardParts parts = BuildRewardPopup(stage, reward, "RewardPopup", "You got");
  parts.popup.animation.action.Add(&reward, &NormalReward::OnClosePig);

  // The outer icons are 250 wide and centred at -175 and 175, so they reach from -300 to 300, the
  // full width of the pair.
  Object& pair = parts.prize.AddChild("Pair", At(0, 0, 600, 260));
  Icon(pair, "item_ray", -175, 0, 250);
  Icon(pair, "plus", 0, 0, 76);
  Icon(pair, "item_block", 175, 0, 250);
  reward.Case0909 = pair;

  Button& offer = IconTextButton(parts.buttons, "X2Reward", "video", "Double",
                                 At(0, 0, kButton.x, kButton.y), kOrange);
  offer.onClick.Add(&reward, &NormalReward::X2Reward);
  // Starts hidden; the logic gets the whole object, so it can switch the offer on.
  offer.SetActive(false);
  reward.addinationObjects = offer.object();
}

}  // namespace

void BuildRewardPopups(Stage& stage) {
  BuildChestReward(stage);
  BuildNormalReward(stage);
}

}  // namespace quindle
