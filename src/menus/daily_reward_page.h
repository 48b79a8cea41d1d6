// The check-in page and the daily gift of VIP players.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/player_data.h"

namespace quindle {

class InterectButtonWhenHasVideoAds;

// While one is in the scene, a check-in period is 12 hours from the last claim instead of a
// calendar day. It has to be created before the page is first asked whether a claim is due.
class UpdateTaskController : public Component {
 public:
  static inline Handle<UpdateTaskController> Instance;
  static constexpr std::int64_t rewardTimeTicks = DateTime::kTicksPerDay / 2;

  bool IsDailyRewardPerHour = false;

  void Task17092022() { IsDailyRewardPerHour = true; }

  void OnCreate() override {
    Instance = this;
    IsDailyRewardPerHour = true;
  }
};

// One day's cell. Its picture is put there by the scene.
class ItemDailyReward : public Component {
 public:
  Handle<Text> Reward;
  // Shown once the day is claimed, and while it is the one to claim.
  Handle<Object> Border;
  Handle<Object> highlight;

  void SetData(const DailyReward& data);
};

class DailyRewardPage : public Component {
 public:
  static constexpr int kVideoRubies = 50;

  DailyLogin Login;
  std::vector<Handle<ItemDailyReward>> _items;
  // The two ways to claim the gift, and the ruby video.
  Handle<Button> _btnget;
  Handle<Button> claimByVideo;
  Handle<Button> _btnVideo;

  // Both read the store, so they may be asked before the page was ever shown.
  bool CanGet();
  bool CanGetVideo();

  // 2 claims through a rewarded video, anything else at once. The amount is the same.
  void Claim(int multi);
  void GetReward(int multi);
  void WatchVideoGetReward();
  void PlayBaseSound();
  void CheckStateBtn();
  void ActiveVideoButton() { CheckStateBtn(); }

  // Whether a stored text is the time of a claim, in DateTime ticks.
  static bool IsClaimTime(std::string_view text);

  void OnCreate() override;
  void OnShow() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // When something that comes once a period was last taken, under its two store keys.
  struct LastClaim {
    const char* dayKey;
    const char* ticksKey;
    int day = 0;
    std::int64_t ticks = 0;

    void Load();
    void StoreNow();
    bool IsDue() const;
    std::int64_t SecondsLeft() const;
  };

  static constexpr const char* _indexGet = "IndexDaily";

  void Load();
  void MarkCells();
  void GrantVideoRubies();
  void ShowCountDown();

  LastClaim _gift{"Daily", "TickDaily"};
  LastClaim _video{"VideoDaily", "TickVideoDaily"};
  int _currentIndex = 0;
  // As of the last CheckStateBtn.
  bool _wasVideoDue = false;
  // What the claim button's label says; -1 while it is not counting.
  std::int64_t _secondsShown = -1;
  Handle<LocalizedText> _claimLabel;
  Handle<InterectButtonWhenHasVideoAds> _interectButtonWhenHasVideoAds;
};

// On the VIP popup's root. Every way out of the popup is bound to GetVip.
class VipReward : public Component {
 public:
  static constexpr DailyReward kGifts[] = {{TypeReward::Gem, 300},
                                           {TypeReward::Item_RemoveLine, 1}};

  // Pays at most once a day.
  void GetVip();
};

}  // namespace quindle
