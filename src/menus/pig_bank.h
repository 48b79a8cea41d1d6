// The ruby bank, which fills each time the newest numbered level is cleared.
#pragma once

#include "core/game.h"
#include "engine/template.h"

namespace quindle {

class PopupAnimation;

// Chooses among the wordings of the LocalizedText on its object.
class TypeOfTextLocalize : public Component {
 public:
  int typeText = 1;
};

// Always active: its panels are on the play screen and on the menu.
class PigBank : public Component {
 public:
  static inline Handle<PigBank> Instance;

  int maxRubies = 1450;

  // The win panel.
  Handle<PopupAnimation> _pigBankComplete;
  Handle<Text> _txtRubyAdd;
  Handle<Text> _txtRubyTotalAdd;
  Handle<Object> winBar;
  std::vector<Handle<Object>> _stars;
  Handle<Object> _pigIconAdd;
  Template _rubyIconPrefab;
  Signal<> OnClose;

  // The bank panel and its explanation.
  Handle<PopupAnimation> _rubyBank;
  Handle<PopupAnimation> _howItWork;
  Handle<Text> _txtRubyTotal;
  Handle<Object> _processPanel;
  Handle<Object> _processBar;
  Handle<Object> _rect_maxRubies;
  Handle<Text> _txt_maxRubies;
  Handle<TypeOfTextLocalize> typeHead;
  Handle<TypeOfTextLocalize> typeContent;
  Handle<Button> collectButton;

  // For the first clear of the level with that index.
  static int CalRubies(int level, int stars);
  bool IsFull() const;
  bool IsPigBankShow() const;

  // Opens the win panel and starts a fill, unless the bank is full.
  void OpenPigBankRubies(int level, int stars);
  void CloseCompletePig();
  // Cuts the animation short. The fill in progress, if any, is added in full.
  void FinishFill();

  void OpenRubyBank();
  // Moves a full bank's rubies to the balance.
  void Collect();
  void HowItWork(bool isShown);

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  Routine EffShowPig();
  void ThrowRubies(const Object& star);
  void CompleteEff();
  float ShareOfCap(int rubies) const;

  int addRubies = 0;
  bool completedEffPig = true;
  int _starsWon = 0;
  // The bank's total with the fill in progress, which is stored as it starts.
  int _filledTotal = 0;
  Job _animation;
  std::vector<Handle<Object>> _flyingRubies;
};

// On the win panel, so that a fill is added however the panel leaves the screen.
class PigBankWinPanel : public Component {
 public:
  void OnHide() override;
};

}  // namespace quindle
