// Small behaviours that the scene attaches to interface objects all over the game.
#pragma once

#include "core/enums.h"
#include "core/game.h"
#include "engine/tween.h"

namespace quindle {

// What a label or a field holds, blanks around it aside; 0 when that is no whole number.
int WholeNumberOrZero(std::string_view text);

// Counts the Text on its object to a new number in half a second of real time. It is no tween,
// because the start of a game kills those and would leave a wrong balance on the screen.
class NumberCount : public Component {
 public:
  // Starts from the number that the label shows now; anything else on it counts as 0.
  static void Start(Text& label, int number);

  void OnUpdate() override;

 private:
  Handle<Text> _label;
  int _from = 0;
  int _to = 0;
  double _startedAt = 0;
};

// A balance counter, which follows the ledger while it is shown.
class CoinText : public Component {
 public:
  // A direct child.
  Handle<Text> _textGem;
  // Stars are counted once at each showing.
  TypeReward selectReward = TypeReward::Gem;
  // When off, it is visible only on the play screen.
  bool isShowInMain = true;

  void UpdateGem(int number) { NumberCount::Start(*_textGem, number); }

  void OnShow() override;
  void OnHide() override;
};

// Gives the board the same width on every screen. Goes on the camera's object.
class FixCameraWidthSize : public Component {
 public:
  // In world units.
  float witdhSize = 13.4f;

  void OnFirstFrame() override;
};

// Hides the bars "BGLeft", "BGRight", "BGTop" and "BGBottom" around the canvas that it is on.
class CanvasHelper : public Component {
 public:
  void OnCreate() override;
};

// Shows one of two looks by the player's progress, and disables the Button on its object, if any,
// while locked. Either look may be left out.
class UnlockInLevel : public Component {
 public:
  Handle<Object> LockObj, UnlockObj;
  // A level index.
  int levelUnlock = 99;

  void OnShow() override { Refresh(); }
  void OnFirstFrame() override { Refresh(); }

 private:
  void Refresh();
};

// A "new" badge, which goes for good once its feature has been opened.
class NewItemClick : public Component {
 public:
  // Its store key.
  std::string nameItem;

  void OnClick();

  void OnFirstFrame() override;
};

// A hint bubble that fades after three seconds. It needs a Group on its object.
class TipsLock : public Component {
 public:
  std::vector<Handle<Object>> arrows;

  void Show(int idArrow);
  void Show();

  // A hint that was left behind with its screen does not come back with it.
  void OnHide() override;

 private:
  void HideArrows();

  Tween _fade;
};

// Fades the Text on its object in, a while after each showing.
class ShowTextAfterTime : public Component {
 public:
  float delayShow = 3;

  void OnShow() override;
};

class UpdateLocalesAfterXSecond : public Component {
 public:
  float delayLocalize = 0.5f;
  Handle<LocalizedText> localizeStringEvent;

  void OnFirstFrame() override { StartRoutine(RefreshLater()); }

 private:
  Routine RefreshLater();
};

// Writes the application's version into the Text on its object.
class GetVersionNumber : public Component {
 public:
  void OnFirstFrame() override;
};

class EventOnDisable : public Component {
 public:
  // 0.1 s after the object is hidden.
  Signal<> OnClose;

  void OnHide() override;
};

// Next to a ParticleSystem.
class EventOnParacticleStop : public Component {
 public:
  Signal<> stopEvent;

  void OnParticlesStopped() override { stopEvent(); }
};

// Leaves no tooltip open when its object is hidden.
class HideFrameMask : public Component {
 public:
  void OnHide() override;
};

// Hides its object outside test mode.
class OnlyForTest : public Component {
 public:
  void OnFirstFrame() override;
};

// Spins in the screen's plane, also while the game is paused.
class RotateCS : public Component {
 public:
  // Degrees per second.
  float speed = 0;

  void OnUpdate() override;
};

// Spins about the vertical, like a coin on a table.
class Rotate : public Component {
 public:
  void OnFirstFrame() override { angle = object().LocalRotation(); }
  void OnUpdate() override;

 private:
  Vec3 angle{0};
};

// Logs when a native ad's object comes and goes.
class DebugCheckActive : public Component {
 public:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace quindle
