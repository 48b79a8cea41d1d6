/*
 * Shows rewards in two popups: one reward at a time with an optional offer to double it, or a list
 * to step through. In NormalReward a reward reaches Show either at once through Take or later from
 * the queue through OnUpdate. Show also records the type and number, which GrantAgain pays once
 * more after a video, so X2Reward belongs to a popup that Show has filled.
 */
#include "menus/reward_popups.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/video_reward.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "core/ui_helper.h"
#include "engine/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/pig_bank.h"

namespace quindle {

// Returns a reference into Rewards, which Show compares by address. The list needs at least one
// entry, or at(0) throws.
const IconFollowReward& RewardPopup::IconOf(TypeReward type) const {
  const auto found = std::ranges::find(Rewards, type, &IconFollowReward::Type);
  return found != Rewards.end() ? *found : Rewards.at(0);
}

void RewardPopup::SetIcon(TypeReward type, float height) {
  _icon->sprite = IconOf(type).Sprite;
  UIHelper::SetSizeFollowHeight(*_icon, height, false, false);
  // Named after the entry found and not after `type`, so that words and picture agree when entry 0
  // stands in.
  caption->SetText(Localization::Get(fmt::format("reward.{}", NameOf(IconOf(type).Type))));
}

void RewardPopup::SetAmount(long long number) { _number->SetText(fmt::format("x{}", number)); }

void RewardPopup::Open() { Container->Require<PopupAnimation>().Open(); }

void NormalReward::GetReward(TypeReward type, int number, bool isBoth,
                             std::optional<bool> isOffered) {
  Take({.reward = {type, number}, .isBoth = isBoth, .isOffered = isOffered});
}

void NormalReward::GetRewardFull(TypeReward type, int number) {
  Take({.reward = {type, number}, .isOffered = true});
}

// Joins the queue even when the popup is free, so older rewards keep their turn; the direct call
// to OnUpdate saves waiting a frame.
void NormalReward::GetRewardFullInTurn(TypeReward type, int number) {
  _waiting.push_back({.reward = {type, number}, .isOffered = true});
  OnUpdate();
}

// A reward that the player has not closed is not replaced: the next one waits for its close.
void NormalReward::Take(const Due& due) {
  // A popup that is still active but no longer open is reused at once.
  if (IsShow() && Container->Require<PopupAnimation>().IsOpen()) return _waiting.push_back(due);
  Show(due);
}

void NormalReward::Show(const Due& due) {
  const auto [type, number] = due.reward;
  Case0909->SetActive(due.isBoth);
  _icon->SetActive(!due.isBoth);
  if (due.isBoth) {
    caption->SetText(Localization::Get("reward.pair"));
  } else {
    // Comparing addresses gives entry 0 the height 200 both for its own kind and for kinds that
    // fall back to it.
    SetIcon(type, &IconOf(type) == &Rewards.front() ? 200 : 300);
  }
  // A pair left without a word keeps the offer as it is.
  addinationObjects->SetActive(
      due.isOffered.value_or(due.isBoth && addinationObjects->ActiveSelf()));
  SetAmount(number);
  Open();
  ++_opened;
  _isDoubling = false;
  countRubyReward = number;
  currenttypeReward = type;
}

// However the last popup was closed, the next one comes after it.
void NormalReward::OnUpdate() {
  if (_waiting.empty() || IsShow() || VideoReward::IsUnderWay()) return;
  // Copied before the erase, which would leave a reference pointing at the next reward or at
  // nothing.
  const Due next = _waiting.front();
  _waiting.erase(_waiting.begin());
  Show(next);
}

void NormalReward::X2Reward() {
  // Set before the call, so that a callback run inside ShowVideo could still clear it.
  _isDoubling = true;
  VideoReward::ShowVideo(
      "X2Reward",
      [this] {
        _isDoubling = false;
        GrantAgain();
      },
      [this] {
        _isDoubling = false;
        Container->SetActive(false);
      });
}

void NormalReward::GrantAgain() {
  // The caller has paid the first half, so this adds the number once: for 5 gems it pays 5 more
  // and shows x10.
  GameMaster::Instance->ChangeDataItem(currenttypeReward, countRubyReward);
  // The pair's picture being on is the only record that the popup shows a pair.
  if (Case0909->ActiveSelf()) {
    GameMaster::Instance->ChangeDataItem(TypeReward::Item_Block, countRubyReward);
  }
  // Multiplied as long long, since doubling a large int could overflow.
  SetAmount(2LL * countRubyReward);
  addinationObjects->SetActive(false);
}

void NormalReward::OnClosePig() {
  if (PigBank::Instance->IsPigBankShow()) Time::SetScale(1);
}

void InterestReward::GetRewards(std::vector<DailyReward> contents) {
  rewards = std::move(contents);
  countReward = 0;
  ShowCurrent();
}

void InterestReward::GetReward(TypeReward type, int number) {
  SetIcon(type, 100);
  SetAmount(number);
  Open();
}

void InterestReward::GetNextReward() {
  ++countReward;
  ShowCurrent();
}

void InterestReward::ShowCurrent() {
  // Covers an empty list and a step past the last reward; the popup then stays as it was.
  if (countReward >= rewards.size()) return;
  position->SetText(fmt::format("{} / {}", countReward + 1, rewards.size()));
  // With three rewards, index 2 reads "3 / 3" and 3 < 3 switches the button off.
  next->interactable = countReward + 1 < rewards.size();
  GetReward(rewards[countReward].TypeReward, rewards[countReward].Value);
}

}  // namespace quindle
