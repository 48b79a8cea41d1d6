// Switches between the menu and the play screen, and holds what other screens reach through it.
#pragma once

#include "core/game.h"

namespace quindle {

class BallPopup;
class DailyRewardPage;
class EffectPopup;
class PlayUI;
class SelectLevelPage;

class UIManager : public Component {
 public:
  static inline Handle<UIManager> Instance;

  // Set by the scene: each by the screen that builds it.
  Handle<Text> fps;
  Handle<PlayUI> _playScene;
  Handle<Object> _mainScene;
  // The board frame and the launcher of the ordinary modes, and those of the gravity mode.
  Handle<Object> _border, _borderGravity;
  Handle<Object> _fightController, _fightGravityController;
  Handle<SelectLevelPage> _levelPage;
  Handle<DailyRewardPage> _dailyPage;
  // The VIP daily reward popup.
  Handle<Object> _reward;
  Handle<Object> UpdatePopup;
  Handle<BallPopup> PopupBall;
  Handle<EffectPopup> PopupEffect;
  // Covers the screen around an interstitial.
  Handle<Object> loadingScreen;
  Handle<Object> Shop;
  Handle<Object> popupInterestMap;

  void PlayGame();
  void PlayGameGravity();
  void GoToMenu();
  bool IsPlayScene() const;
  // Refreshes the level map's buttons of the level that was just won and of the next.
  void UpdateScene(int index);
  // On its ruby tab.
  void ShowShop();
  void OpenReward();

  void OnCreate() override;
  void OnFirstFrame() override { GoToMenu(); }
  void OnUpdate() override;

 private:
  void ShowPlayScreen(bool isGravity);
};

}  // namespace quindle
