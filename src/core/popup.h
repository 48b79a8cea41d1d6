// How every popup opens and closes. Popups open while play is paused, so all of this is in real
// time.
#pragma once

#include "core/game.h"
#include "engine/tween.h"

namespace quindle {

// On a popup's root, which carries kPopupTag. Showing the object opens it.
class PopupAnimation : public Component {
 public:
  // After a close completes, and each time the popup is shown.
  Signal<> action;
  Signal<> actionEnable;
  // When set, a copy of this picture flies from the closed popup back to it.
  Handle<Image> imgButton;

  // Shows the popup, also when it is just closing: that close is completed first.
  void Open();
  // While it closes, its controls take no more presses. `_action` runs once it has closed.
  void ClosePopup(Action _action);
  void ClosePopup() { ClosePopup({}); }
  // From a showing until a close starts.
  bool IsOpen() const { return !isClose; }

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void RunCloseActions();
  void FlyToButton();

  Handle<Object> bg;
  Handle<Group> _controls;
  bool isDone = false;
  bool isClose = true;
  Tween _scaling;
  std::vector<Action> _whenClosed;
};

// Next to a PopupAnimation: the back key closes the topmost popup.
class PopupBack : public Component {
 public:
  // Before the close.
  Signal<> action;

  void OnCreate() override { animPopup = object().Require<PopupAnimation>(); }
  void OnUpdate() override;

 private:
  Handle<PopupAnimation> animPopup;
};

// Whether the back key went down this frame while this popup is the topmost. If so, it takes the
// key.
bool TakeBackKey(const Object& popup);

}  // namespace quindle
