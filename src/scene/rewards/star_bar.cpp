/*
 * Builds the star bar in the slot that the main menu has for it, with prizes along its length.
 * BarGetScore receives the reward cycles from a table, the bar's fill, the star count, and one
 * prize for each entry of kMarks, both as a view and as an object under the same index.
 */
#include "engine/assets.h"
#include "menus/bar_get_score.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

// The track's ends, from the middle of the slot.
constexpr float kTrackLeft = -470, kTrackRight = 490;

RewardBarSingle& Prize(Object& bar, float x) {
  Object& prize = bar.AddChild("Prize", At(x, 0, 124, 124));
  Picture(prize, "Rim", Sprite("ui/circle"), At(0, 10, 116, 116)).color = kLilac;
  Picture(prize, "Disc", Sprite("ui/circle"), At(0, 10, 104, 104)).color = kNight;
  auto& view = prize.Add<RewardBarSingle>();
  view.ruby = RewardSprite(TypeReward::Gem);
  view.bCoin = RewardSprite(TypeReward::bCoin);
  view.gCoin = RewardSprite(TypeReward::yCoin);
  // The ruby is only the starting picture; the view also holds the sprites of both coins.
  view.imgReward = Picture(prize, "Icon", view.ruby, At(0, 16, 76, 76));
  Object& tag = Pill(prize, "Tag", At(0, -44, 104, 46), kViolet);
  view.number = Label(tag, "Number", "", Fill(8, 0, 8, 0), kStrong.Sized(38));
  return view;
}

}  // namespace

void BuildStarBar(Stage& stage) {
  Object& root = stage.menu.starBarSlot->AddChild("BarGetScore", Fill());
  auto& bar = root.Add<BarGetScore>();
  bar.listRewards = TypeRewardBar::ReadList(Table::Load("tables/star_bar.json")["cycles"]);

  // The track runs from -470 to 490, so it is 960 long with its middle at 10. A mark is a fraction
  // of that length: one of 0.5 would put its prize at x = 10.
  constexpr float kLength = kTrackRight - kTrackLeft, kMiddle = kTrackLeft + kLength / 2;
  Pill(root, "Rim", At(kMiddle, 4, kLength + 24, 76), kViolet);
  bar.MainBar = ProgressBar(root, "Track", At(kMiddle, 4, kLength + 12, 64), kGold).object();
  Icon(root, "star", kTrackLeft - 36, 10, 128);
  bar.starsInCycle = Label(root, "Stars", "", At(kTrackLeft + 140, 4, 200, 60),
                           kStrong.Sized(42).Aligned(Align::Left));

  for (std::size_t i = 0; i < BarGetScore::kMarks.size(); ++i) {
    const float x = kTrackLeft + kLength * BarGetScore::kMarks[i];
    // The prize covers its tick until it is paid.
    DoneMark(root, "Paid", At(x, 6, 88, 88));
    bar.rewardBars[i] = Prize(root, x);
    bar.Rewards[i] = bar.rewardBars[i]->object();
  }
}

}  // namespace quindle
