// The popups that show what the player has received. The caller has granted it already.
#pragma once

#include <optional>

#include "core/game.h"
#include "core/player_data.h"
#include "engine/render/sprite.h"

namespace quindle {

struct IconFollowReward {
  TypeReward Type = TypeReward::Gem;
  engine::Sprite Sprite;
};

// What the two popups have in common.
class RewardPopup : public Component {
 public:
  Handle<Object> Container;
  Handle<Image> _icon;
  Handle<Text> _number;
  // Says what the picture is.
  Handle<Text> caption;
  // Entry 0 also stands for the kinds that have none.
  std::vector<IconFollowReward> Rewards;

  bool IsShow() const { return Container->ActiveSelf(); }

 protected:
  const IconFollowReward& IconOf(TypeReward type) const;
  void SetIcon(TypeReward type, float height);
  void SetAmount(long long number);
  void Open();
};

class NormalReward : public RewardPopup {
 public:
  static inline Handle<NormalReward> Instance;

  // The offer to double the reward for a video.
  Handle<Object> addinationObjects;
  // The ray and the block together, shown in place of the icon.
  Handle<Object> Case0909;

  // `isBoth` shows the pair, and leaves the offer as it is; otherwise there is no offer, unless
  // `isOffered` says otherwise. A reward that comes while another is open waits for its close.
  void GetReward(TypeReward type, int number, bool isBoth, std::optional<bool> isOffered = {});
  // With the offer.
  void GetRewardFull(TypeReward type, int number);
  // With the offer, once the popup is free: rewards that come due together are shown one after
  // the other, each with its own offer. None comes while a video is under way, since the video's
  // own reward may be about to take the popup.
  void GetRewardFullInTurn(TypeReward type, int number);
  // Rewards granted and not yet shown, besides the one on screen.
  std::size_t Waiting() const { return _waiting.size(); }
  // Rewards opened so far.
  int Opened() const { return _opened; }
  // From the offer's video until its action has run.
  bool IsDoubling() const { return _isDoubling; }
  void X2Reward();
  void OnClosePig();

  void OnCreate() override { Instance = this; }
  void OnUpdate() override;

 private:
  // One reward as its popup shows it.
  struct Due {
    DailyReward reward;
    bool isBoth = false;
    std::optional<bool> isOffered;
  };
  void Take(const Due& due);
  void Show(const Due& due);
  void GrantAgain();

  // Granted already, and waiting for their popup.
  std::vector<Due> _waiting;
  int _opened = 0;
  bool _isDoubling = false;
  int countRubyReward = 0;
  TypeReward currenttypeReward = TypeReward::Gem;
};

// A chest's contents, one at a time.
class InterestReward : public RewardPopup {
 public:
  static inline Handle<InterestReward> Instance;

  // Enabled while there is more to see.
  Handle<Button> next;
  // Such as "1 / 3".
  Handle<Text> position;

  // An empty list opens nothing.
  void GetRewards(std::vector<DailyReward> contents);
  void GetReward(TypeReward type, int number);
  void GetNextReward();

  void OnCreate() override { Instance = this; }

 private:
  void ShowCurrent();

  std::vector<DailyReward> rewards;
  std::size_t countReward = 0;
};

}  // namespace quindle
