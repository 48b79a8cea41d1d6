// The main menu, and its mode chooser.
#pragma once

#include <any>

#include "core/enums.h"
#include "core/game.h"

namespace quindle {

class LocalCountDown;
class PopupAnimation;

// Any of its references may be left empty.
class MainPanel : public Component {
 public:
  // The level numbers that open the features.
  static constexpr int kRescueLevel = 9;
  static constexpr int kAlbumLevel = 20;
  static constexpr int kInterestTripLevel = 25;
  static constexpr int kLeaderboardLevel = 50;

  Handle<Text> _textGem, _textStar, _textBonus;
  Handle<Object> rubyBar;
  // It must stay active during play.
  Handle<LocalCountDown> _countDown;
  Handle<Button> _btnBonus;
  Handle<PopupAnimation> popupQuit;
  // The locked and the open entry of each feature. Nothing unlocks without `lockMapInterest`.
  Handle<Object> lockLeaderBoard, leaderBoard;
  Handle<Object> lockMapInterest, mapInterest;
  Handle<Object> lockMapRescue, mapRescue;
  Handle<Object> lockAlbum, album;

  // The free-ball bonus, for a rewarded video.
  void WatchVideoBonus();
  void ActiveVideoButton();
  void SetCountDown(int seconds);
  void CountDownFinish();

  void UpdateGem(int balance);
  void NewLevelUnlock(const std::any& level);
  void Quit();
  // Stops following the ruby balance.
  void Destroy();

  void OnFirstFrame() override;
  void OnShow() override;
  void OnHide() override;
  // Late, so that whatever lies over the menu has had its turn at the back key.
  void OnLateUpdate() override;

 private:
  void UnlockLateFeatures(int level);
  void GrantBonus();
  Routine WaitForVideo();
};

// On the chooser's root.
class ModePopup : public Component {
 public:
  Handle<Text> scoreGravity, scoreClassic, score100Ball;

  void OpenModePopup(bool isOpen);
  void ModeGravity() { Play(Mode::Gravity); }
  void ModeClassic() { Play(Mode::Classic); }
  void Mode100Ball() { Play(Mode::_100Ball); }

  void OnShow() override;

 private:
  void Play(Mode mode);
};

}  // namespace quindle
