/*
 * Finds what lies under the pointer and turns each frame's input into press, drag, release, click
 * and wheel calls. A press records the controls to be clicked and the one to be dragged, and later
 * frames work from that record instead of searching again for a target. Passing the drag threshold
 * releases the pressed controls, which rules out a click. Controls are held by handle and checked
 * before calls, since a callback may destroy or hide them.
 */
#include "engine/ui/pointer.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

// In canvas units; a press that strays less is still a click.
constexpr float kDragThreshold = 24;

template <class T>
const T* Shown(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->IsShown() ? component : nullptr;
}

Object* HitTree(Object& object, Vec2 point) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (const auto* group = Shown<Group>(object); group && !group->takesPointer) return nullptr;
  if (Shown<Clip>(object) && !object.WorldRect().Contains(point)) return nullptr;
  // Later children are tried first, and all of them before the object's own image, so the topmost
  // hit wins. Children may lie outside their parent's rectangle unless a Clip confines them.
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (Object* hit = HitTree(object.Child(i), point)) return hit;
  }
  const auto* image = Shown<Image>(object);
  return image && image->takesPointer && object.WorldRect().Contains(point) ? &object : nullptr;
}

std::vector<Handle<Control>> NearestControls(const Object* object, bool (Control::*wants)() const) {
  std::vector<Handle<Control>> controls;
  // The climb stops at the first object with a match, but every matching control on that object is
  // returned, so a button and a tooltip can share a press.
  for (; object && controls.empty(); object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->IsShown() && (control->*wants)()) controls.emplace_back(control);
    }
  }
  return controls;
}

Handle<Control> NearestDraggable(const Object* object) {
  const auto controls = NearestControls(object, &Control::WantsDrag);
  return controls.empty() ? nullptr : controls.front();
}

bool Listens(const Handle<Control>& control) {
  return control && control->IsShown() &&
         (control->CanInteract() || control->ListensWhileDisabled());
}

}  // namespace

bool Control::CanInteract() const {
  for (const Object* at = &object(); at; at = at->Parent()) {
    if (const auto* group = Shown<Group>(*at); group && !group->interactable) return false;
  }
  return interactable;
}

Object* HitTest(Vec2 point) {
  const Object& scene = World::Current().Root();
  for (int i = scene.ChildCount() - 1; i >= 0; --i) {
    const auto* canvas = Shown<Canvas>(scene.Child(i));
    if (!canvas || canvas->isBackdrop) continue;
    if (Object* hit = HitTree(scene.Child(i), point)) return hit;
  }
  return nullptr;
}

void PointerRouter::Route() {
  const InputQueue::Frame& input = Service<InputQueue>().Current();
  const Vec2 point = Canvas::FromScreen(input.pointer);
  if (input.wasPressed) {
    Press(point);
  } else if (input.isHeld) {
    Hold(point);
  } else if (input.wasReleased) {
    // Letting go first empties the pressed list, so Release finds nothing to click, though it
    // still ends a drag.
    if (input.wasCancelled) LetGoOfPressed();
    Release(point);
  }
  if (input.wheel != 0) {
    if (const auto control = NearestDraggable(HitTest(point)); Listens(control)) {
      control->OnWheel(input.wheel);
    }
  }
}

void PointerRouter::Press(Vec2 point) {
  // No popup covers the bars beside a letterboxed picture, so a press there must reach nothing.
  InputQueue::Frame& input = Service<InputQueue>().Current();
  const bool isInPicture = Rect{Vec2(0), Screen::Size()}.Contains(input.pointer);
  const Object* hit = isInPicture ? HitTest(point) : nullptr;
  // A press beside the picture counts as being on the interface although it hits nothing.
  input.pressIsOnInterface = hit || !isInPicture;
  _pressed = NearestControls(hit, &Control::WantsPress);
  _draggable = NearestDraggable(hit);
  _lastPoint = point;
  _isDragging = false;
  std::erase_if(_pressed, [](const auto& control) { return !Listens(control); });
  for (const auto& control : _pressed) {
    // An earlier control's OnPress may have destroyed this one since the filtering.
    if (control) control->OnPress(point);
  }
}

void PointerRouter::Hold(Vec2 point) {
  if (!Listens(_draggable)) return;
  if (!_isDragging) {
    // The last point stays at the press until the threshold is passed, so slow movement adds up.
    // Positions 10, 20 and 30 units from the press start the drag at 30, and the first OnDrag
    // reports all 30.
    if (glm::distance(point, _lastPoint) < kDragThreshold) return;
    _isDragging = true;
    LetGoOfPressed();
  }
  const Vec2 movement = point - std::exchange(_lastPoint, point);
  if (_draggable) _draggable->OnDrag(point, movement);
}

void PointerRouter::Release(Vec2 point) {
  if (std::exchange(_isDragging, false) && _draggable) _draggable->OnDragEnd();
  // The copy is needed because LetGoOfPressed empties the member. Each control thus gets OnRelease
  // before OnClick.
  const auto pressed = _pressed;
  LetGoOfPressed();
  // A click needs the release to land on a control that was also pressed; sliding off before
  // letting go cancels it.
  const auto under = NearestControls(HitTest(point), &Control::WantsPress);
  for (const auto& control : pressed) {
    if (Listens(control) && std::ranges::find(under, control) != under.end()) control->OnClick();
  }
}

void PointerRouter::LetGoOfPressed() {
  // The list is emptied before the callbacks run, so a control isn't released twice for one press.
  for (const auto& control : std::exchange(_pressed, {})) {
    if (control) control->OnRelease();
  }
}

}  // namespace engine
