/*
 * Compares the reward popup with its look one frame earlier, and throws when a reward was replaced
 * or lost its Double. Check first hooks a counter into each new popup, so that a close and a
 * reopening within one frame still leave a trace.
 */
#include "monkey/reward_watch.h"

#include <fmt/core.h>

#include "ads/video_reward.h"
#include "core/popup.h"
#include "engine/render/text.h"
#include "menus/reward_popups.h"
#include "monkey/trail.h"

namespace quindle {

void RewardWatch::Watch(NormalReward& popup) {
  _popup = popup;
  _showsAndCloses = 0;
  _last.reset();
  _offered.reset();
  auto& animation = popup.Container->Require<PopupAnimation>();
  animation.action.Add(this, [this] { ++_showsAndCloses; });
  animation.actionEnable.Add(this, [this] { ++_showsAndCloses; });
}

RewardWatch::Look RewardWatch::Take(const NormalReward& popup) const {
  return {.opened = popup.Opened(),
          .showsAndCloses = _showsAndCloses,
          // Until its opening ends, presses go through to what is under it.
          .isOpen = popup.IsShow() && popup.Container->Require<PopupAnimation>().IsOpen() &&
                    popup.Container->LocalScale().x >= 1,
          .isOffered = popup.addinationObjects->ActiveSelf(),
          .isAmountShown = popup._number->ActiveSelf(),
          .amount = popup._number->GetText(),
          .name = popup.caption->GetText()};
}

void RewardWatch::Check() {
  NormalReward* popup = NormalReward::Instance.Get();
  if (!popup) return;
  // A new scene has a popup of its own.
  if (popup != _popup.Get()) Watch(*popup);
  const Look now = Take(*popup);
  // Stored before the return below, so a frame with the popup closed also becomes the last look,
  // and the next reward is not compared with the one before the close.
  const std::optional<Look> last = std::exchange(_last, now);
  if (!now.isOpen) return;

  // Going from opened 3 to 4 with the counter still at 6 throws; with the counter at 8 there was a
  // close between them.
  if (last && last->isOpen && now.opened != last->opened &&
      now.showsAndCloses == last->showsAndCloses) {
    throw Finding(fmt::format("the reward {} {} gave way to {} {} before the player closed it",
                              last->amount, last->name, now.amount, now.name));
  }
  if (now.isOffered) {
    // Overwritten in each frame of the offer, so it ends up holding the amount just before the
    // Double went.
    _offered.emplace(now.opened, now.amount);
    return;
  }
  // A doubling hides the amount until it has written the new one.
  if (!_offered || _offered->first != now.opened || !now.isAmountShown ||
      VideoReward::IsUnderWay()) {
    return;
  }
  // Clears the offer, so each is judged once. "x50" that stays "x50" throws, "x100" passes, and
  // "x0" is let off because doubling cannot change it.
  const std::string offeredAmount = std::exchange(_offered, std::nullopt)->second;
  if (now.amount == offeredAmount && now.amount != "x0") {
    throw Finding(fmt::format("the reward {} {} has lost its Double, and was not doubled",
                              now.amount, now.name));
  }
}

}  // namespace quindle
