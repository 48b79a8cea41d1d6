// The rescue mode's start popup.
#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace quindle {

class PopupRescue : public Component {
 public:
  Handle<Text> heart_txt, lvl_txt, tips_txt;
  Handle<Button> btnStart;
  // The poster of a playable level, whose picture is that level's entry of `rooms`.
  Handle<Image> lv1_anim;
  std::vector<Sprite> rooms;

  void StartRescueMap();

  void OnShow() override;
  void OnUpdate() override;

 private:
  void CountDown();
  void ShowHearts();
  void ShowLevel();

  // Whole seconds until the next heart, counted only while there is none.
  float timeRemaining = 10;
  bool timerIsRunning = false;
  int _shownLevel = 0;
};

}  // namespace quindle
