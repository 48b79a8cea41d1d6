// The game hub. It owns the player record and the reward ledger (game_master.cpp), starts and ends
// games (game_master_flow.cpp) and starts the outside services (game_master_startup.cpp).
#pragma once

#include <map>

#include "core/game.h"
#include "core/inter_ads_config.h"
#include "core/player_data.h"
#include "engine/template.h"

namespace platform {
class Analytics;
}

namespace quindle {

class GameMaster : public Component {
 public:
  static inline Handle<GameMaster> Instance;

  static constexpr const char* playerKey = "Player";
  static constexpr const char* _dayVip = "DayVip";
  // The score boards of the profile service.
  static constexpr const char* typeNormalLevel = "normalLevel";
  static constexpr const char* typeNormalStars = "normalStar";
  static constexpr const char* typeClassicScore = "classicScore";
  static constexpr const char* typeGravityScore = "gravityScore";
  static constexpr const char* typeBall100ScoreScore = "ball100Score";

  // Set by the scene.
  bool isTestMode = false;
  bool logEnabled = false;
  bool IsShowIntersetTrip = true;
  bool IsShowRescueMode = true;
  Handle<Object> _objectInGame;
  // The add-balls item's sparkle at the fire point.
  Template _echant;

  Mode currentMode = Mode::Normal;
  // The level number that opens the rescue mode, and the levels between two rescue levels.
  int LevelUnlockRescue = 0;
  int StepPerLevelRescue = 0;
  // Rubies already promised to the new items that are switched on.
  int totalGemNewItems = 0;
  // Set by the scene from its tables. The stored record is held to them when it is read.
  RecordLimits recordLimits;

  // --- The outside services ---

  // Null until the analytics client is ready; for good, when it cannot start.
  Analytics* app = nullptr;
  // From remote configuration: the pacing of interstitials, and which rule holds without a table.
  std::optional<InterAdsConfig> interAdsConfig;
  bool Ads_08092021 = false;

  // Starts the ads client and preloads what this player may be shown.
  void InitAds();

  // --- The record. Every change made through the hub is saved. ---

  // Whoever changes it directly leaves the writing to the next save.
  PlayerData& GetData() { return _data; }
  void SaveData();
  void LoadData();

  int Gem() const { return _data.Gem; }
  quindle::BallType BallType() const { return _data.BallType; }
  float SizeBall() const { return _data.SizeBall; }
  quindle::EffectType EffectType() const { return _data.EffectType; }
  int PigBankRubies() const { return _data.PigBankRubies; }
  int TotalStars() const { return _data.TotalStars; }
  int TotalStarsRed() const { return _data.TotalStarsRed(); }
  int TotalXmasBall() const { return _data.TotalXmasBall(); }
  int HighScore100Ball() const { return _data.HighScore100Ball; }
  int HighScoreClassic() const { return _data.HighScoreClassic; }
  int HighScoreGravity() const { return _data.HighScoreGravity; }
  // Level indexes count from 0. Levels up to these may be started.
  int LevelCanPlay() const { return _data.GetLevel(); }
  int LevelRedCanPlay() const { return _data.GetLevelRed(); }
  int LevelXmasCanPlay() const { return _data.GetLevelXmas(); }
  // The last numbered level started; -1 before any.
  int CurrentLevel() const { return _currentLevelPlay; }

  bool IsVip() const { return _data.HasVip(); }
  bool IsAim() const { return _data.GoldenAim || IsVip(); }
  bool UseAim() const { return IsAim(); }
  bool IsRemoveAds() const { return _data.IsRemoveAds || IsVip(); }
  bool IsBattlePassPremium() const { return _data.BattlePassPremium; }
  bool IsPack() const { return _data.IsPack; }
  bool IsShowedPopup() const { return _data.IsShowedPopup; }
  void SetIsAim(bool value) { SetFlag(_data.GoldenAim, value); }
  void SetIsRemoveAds(bool value) { SetFlag(_data.IsRemoveAds, value); }
  void SetIsBattlePassPremium(bool value) { SetFlag(_data.BattlePassPremium, value); }
  void SetIsPack(bool value) { SetFlag(_data.IsPack, value); }
  void SetIsShowedPopup(bool value) { SetFlag(_data.IsShowedPopup, value); }

  // 0 for a level that was not won.
  int GetStar(int level) const;
  int GetStarRed(int level) const;
  int GetBallXmas(int level) const;
  // The sum over the numbered levels.
  int GetStar() const { return SumOfStars(_data.Stars); }

  // --- The ledger ---

  // Grants, spends or (with 0) reports one kind, then tells its listeners. Only items are refused
  // when short; rubies and coins go below zero, so spend those through the three calls that follow.
  bool ChangeDataItem(TypeReward type, int value);
  bool UseRuby(int number) { return Spend(TypeReward::Gem, number); }
  bool UseBCoin(int number) { return Spend(TypeReward::bCoin, number); }
  bool UseYCoin(int number) { return Spend(TypeReward::yCoin, number); }
  // What a listener of the kind would be told: 0 for VIP days and stars.
  int Balance(TypeReward type) const;
  // Written in place as {this, &Class::Method}. Every listener of the kind is told its value at
  // once.
  void AddFunction(TypeReward type, Callback<int> func);
  void RemoveFunction(TypeReward type, const Callback<int>& func);

  // --- Skins, album and ruby bank. Whoever buys has already paid. ---

  bool CheckContains(const BallData& data) const;
  bool CheckContains(quindle::EffectType effectType) const;
  void BuyBall(const BallData& ball);
  void BuyEffect(quindle::EffectType effectType);
  // Neither asks for ownership, because a one-game trial uses a skin that is not owned.
  void UseBall(quindle::BallType balltype, float size);
  void UseEffect(quindle::EffectType effectType);
  void SavePhotoData(PhotoType type, PhotoLockState photoLockState, int stateUnlock);
  int AddRubiesBank(int rubiesAdd, int maxRubies);
  void RemoveRubiesBank();
  void UseRubiesBank();

  // Adds the price to the promised total when the balance covers that, and answers whether it does.
  bool CheckGemForNewItem(int price);
  void ResetTotalGemNewItems() { totalGemNewItems = 0; }

  // Both are about the rescue level that is selected.
  bool IsUnlockRescue() const;
  int NextLevelUnlockRescue() const;

  bool IsVipRewardDue() const;
  // Opens the VIP reward when it is due.
  void CheckVip();
  // Uses one VIP day and notes today. The grant that follows saves the record.
  void SaveDayVip();

  // --- Level flow ---

  // A negative level replays the current one; outside the Normal mode, the mode starts again.
  bool PlayGame(int level);
  void PlayGame(Mode mode);
  void PlayNextLevel();
  void FinishLevel(int level, int starIndex);
  // Keeps the score of a Classic, Gravity or 100-balls game that is given up, or may be ended at
  // a suspend, as the mode's best, when it is higher: the screen shows it as the best.
  void KeepBestOfGivenUpGame();
  // What a score of the game being played has to beat to be a new best: the best when the game
  // began, or the score that the game has recorded since.
  int BestToBeat() const { return _bestToBeat; }
  void EndPlay();
  void UndoFunction();
  bool UseItem(int index, int RubyUse, bool isInfinite);
  // The game has started and is past its level preview, so it counts as played: it is the one
  // game of a skin tried with a video.
  bool isGamePlayed = false;

  // --- Test aids ---

  void DelDelPrefs();
  void OpenAllLevel();
  void AddItem();
  void AddBCoin() { ChangeDataItem(TypeReward::bCoin, 50); }
  void AddGCoin() { ChangeDataItem(TypeReward::yCoin, 50); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void SetFlag(bool& flag, bool value);
  // Of the modes played for a score; null in the others.
  int* BestOfMode();
  // Submits a score that is new to the game being played.
  void RecordBest(const char* type, int score);
  bool Spend(TypeReward type, int number);

  PlayerData _data;
  std::map<TypeReward, Signal<int>> _actions;
  // The day of the year of the last VIP reward.
  int _currentDay = 0;
  // The text of what the player is told on the first frame of a stored record that could not be
  // read, or could be read only in part, and was set aside; null when it was sound.
  const char* _recordNotice = nullptr;
  int _currentLevelPlay = -1;
  DateTime startTime;
  int _bestToBeat = 0;
};

}  // namespace quindle
