/*
 * Opens and closes popups by scaling them, and gives the back key to the topmost one. Showing the
 * object runs OnShow, which starts the growth; ClosePopup starts the shrinking, whose completion
 * runs the waiting actions and hides the object. `_scaling` holds whichever tween is running and
 * `isClose` tells the direction, so each start first kills the tween before it.
 */
#include "core/popup.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "platform/store.h"

namespace quindle {
namespace {

// Present once any backdrop has finished opening.
constexpr const char* kFirstCloseKey = "FirstCloseAnim";

bool IsBackdrop(const Object& child) {
  const Placement& place = child.GetPlacement();
  return child.Name() == "Button" || (place.anchorMin == Vec2(0) && place.anchorMax == Vec2(1));
}

}  // namespace

void PopupAnimation::OnCreate() {
  if (object().ChildCount() > 0 && IsBackdrop(object().Child(0))) bg = object().Child(0);
  _controls = object().Add<Group>();
}

void PopupAnimation::Open() {
  // Completing the close hides the object, so the SetActive below is a real change and OnShow runs
  // again.
  if (isClose) _scaling.Kill(true);
  SetActive(true);
}

void PopupAnimation::OnShow() {
  _scaling.Kill();
  _scaling = tween::Scale(object(), 1, 0.03f).SetRealTime().OnComplete([this] {
    if (!bg) return;
    bg->SetActive(true);
    DeviceStore().SetInt(kFirstCloseKey, 1);
  });
  _controls->interactable = true;
  isDone = false;
  isClose = false;
  actionEnable();
}

void PopupAnimation::OnHide() {
  if (!isDone) Log::Warning("{}", object().Name());
  isClose = true;
}

void PopupAnimation::ClosePopup(Action _action) {
  if (_action) _whenClosed.push_back(std::move(_action));
  // A repeated close only queues its action; the shrinking already under way is not restarted.
  if (isClose && _scaling.IsActive() && IsShown()) return;
  isClose = true;
  _scaling.Kill();
  if (bg) bg->SetActive(false);

  if (!IsShown() || !DeviceStore().HasKey(kFirstCloseKey)) {
    // Set before hiding, because OnHide warns about a popup that is hidden while this is false.
    isDone = true;
    SetActive(false);
    object().SetLocalScale(0);
    return RunCloseActions();
  }
  _controls->interactable = false;
  _scaling = tween::Scale(object(), 0, 0.3f).SetRealTime().OnComplete([this] {
    RunCloseActions();
    // An action may have shown the popup anew.
    if (!isClose) return;
    if (imgButton && imgButton->ActiveInHierarchy()) FlyToButton();
    isDone = true;
    SetActive(false);
  });
}

void PopupAnimation::RunCloseActions() {
  // The list is emptied before the calls, so an action that closes the popup again adds to a fresh
  // list and not to the one being walked.
  for (const Action& callback : std::exchange(_whenClosed, {})) callback();
  action();
}

void PopupAnimation::FlyToButton() {
  const Vec2 size = imgButton->object().Size();
  // On the popup's own screen, so that it goes with that screen.
  Object& clone =
      object().Parent()->AddChild("clone", At(0, 0, size.x, size.y).Pivoted(Anchor::Bottom));
  auto& picture = clone.Add<Image>(imgButton->sprite);
  picture.preserveAspect = true;
  picture.takesPointer = false;
  clone.SetPosition(object().Position());

  tween::PunchScale(clone, {0.2f, 1, 1}, 0.5f).SetRealTime().OnComplete([&clone] {
    clone.Place(clone.GetPlacement().Pivoted(Anchor::Centre));
  });
  // The flight starts when the 0.5 s punch ends and takes 0.7 s, so the clone is destroyed after
  // the punch's callback has used it.
  tween::Move(clone, imgButton->object().Position(), 0.7f)
      .SetDelay(0.5f)
      .SetRealTime()
      .OnComplete([&clone] { clone.Destroy(); });
}

void PopupBack::OnUpdate() {
  // The key is taken before IsOpen is asked, so a press during the closing is used up here.
  if (!TakeBackKey(object()) || !animPopup->IsOpen()) return;
  action();
  animPopup->ClosePopup();
}

bool TakeBackKey(const Object& popup) {
  if (!Input::BackPressed()) return false;
  const std::vector<Object*> popups = FindAllWithTag(kPopupTag);
  if (popups.empty() || popups.back() != &popup) return false;
  Input::ConsumeBack();
  return true;
}

}  // namespace quindle
