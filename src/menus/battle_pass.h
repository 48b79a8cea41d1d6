// The battle pass: a ladder of ruby rewards, opened by the best star total.
#pragma once

#include "core/game.h"

namespace engine {
class Table;
}

namespace quindle {

struct BattlePassRowData {
  int freeRuby = 0;
  int premiumRuby = 0;
  int starUnlock = 0;
  bool freeClaim = false;
  bool premiumClaim = false;

  // At least one row, with rising thresholds.
  static std::vector<BattlePassRowData> ReadLadder(const Table& list);
};

// The stored form.
struct BattlePassData {
  std::vector<BattlePassRowData> BattlePass;

  // Only the claims are read, because amounts and thresholds are always the table's. A damaged text
  // is logged and gives the rows before the damage.
  static BattlePassData ClaimsFromJson(const std::string& text);
  // Whether all of it can be read; an empty text can.
  static bool CanRead(const std::string& text);
  std::string ToJson() const;
};

// The view of one row. It grants and stores nothing.
class BattlePassRow : public Component {
 public:
  static constexpr Vec2 kSize{740, 130};

  Handle<Text> numberFree, numberPremium, numberStar;
  // An overlay marks its reward as claimed.
  Handle<Object> overlayFree, lockIconFree, readyFree;
  Handle<Object> overlayPremium, lockIconPremium, glow, lockObj;

  void SetData(int freeRuby, int premiumRuby, int starUnlock, bool isClaimFree,
               bool isClaimPremium);
  void ClaimFree();
  void ClaimPremium();
};

class BattlePassConfig : public Component {
 public:
  static constexpr const char* BPKey = "BattlePass";

  std::vector<BattlePassRowData> BattlePass;
  // Index-aligned with the rows, and no more than there are rows.
  std::vector<Handle<BattlePassRow>> _list;
  Handle<Button> claimFreeBtn, claimPremiumBtn;
  Handle<Object> btnClaimPremium;

  void LoadData();
  void SaveData();
  // Enables each claim button that would pay, and answers whether any would. It does not ask
  // whether the premium track is owned: CheckEnable hides that track's button when it is not.
  bool CheckClaim();
  // What the player can claim now: premium rewards count only while the track is owned.
  bool HasClaimWithinReach();
  void CheckEnable();
  void ClaimFree() { ClaimAll(kFree, *claimFreeBtn); }
  void ClaimPremium() { ClaimAll(kPremium, *claimPremiumBtn); }

  void OnCreate() override;

 private:
  struct Track {
    int BattlePassRowData::*rubies;
    bool BattlePassRowData::*isClaimed;
  };
  static constexpr Track kFree{&BattlePassRowData::freeRuby, &BattlePassRowData::freeClaim};
  static constexpr Track kPremium{&BattlePassRowData::premiumRuby,
                                  &BattlePassRowData::premiumClaim};

  static bool IsClaimable(const BattlePassRowData& row, const Track& track);
  bool AnyClaimable(const Track& track) const;
  void ClaimAll(const Track& track, Button& button);
  void FillViews();

  bool isAwake = false;
};

class BattlePassPopup : public Component {
 public:
  Signal<> EventEnable;

  void OnShow() override { EventEnable(); }
};

// Shows a badge while the battle pass has something that the player can claim.
class CheckCanClaim : public Component {
 public:
  Handle<Object> newItem;
  Handle<BattlePassConfig> battlePassConfig;

  void Check();

  void OnShow() override { Check(); }
  void OnFirstFrame() override { Check(); }
};

}  // namespace quindle
