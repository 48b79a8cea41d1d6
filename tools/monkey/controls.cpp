/*
 * Collect walks the object tree from the last child to the first and notes the objects that can
 * take input. Its result travels back up: once something covers the screen, the siblings and
 * canvases behind it are not visited. Census counts uses under path keys without numbers, so
 * Survey must run before Unused can name a control that was never touched.
 */
#include "monkey/controls.h"

#include <cctype>

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace quindle {
namespace {

// Answers whether the tree covers the screen.
bool Collect(Object& object, Rect window, std::vector<Object*>& found) {
  if (!object.ActiveSelf()) return false;
  const Control* control = nullptr;
  const Image* image = nullptr;
  for (const auto& component : object.Components()) {
    if (!component->IsShown()) continue;
    if (component->AsRenderer()) {
      if (!image) image = dynamic_cast<const Image*>(component.get());
    } else if (const auto* group = dynamic_cast<const Group*>(component.get())) {
      if (!group->takesPointer) return false;
    } else if (dynamic_cast<const Clip*>(component.get())) {
      // The window is this call's own copy, so the clip narrows the object and its children but
      // not its siblings.
      window = window.Intersection(object.WorldRect());
    } else if (const auto* each = dynamic_cast<const Control*>(component.get())) {
      if (each->CanInteract() || each->ListensWhileDisabled()) control = each;
    }
  }
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (Collect(object.Child(i), window, found)) {
      // A control whose child covers the screen still counts, listed after that child.
      if (control) found.push_back(&object);
      return true;
    }
  }
  if (!control && !(image && image->takesPointer)) return false;
  const Rect visible = window.Intersection(object.WorldRect());
  if (visible.IsEmpty()) return false;
  if (control) found.push_back(&object);
  // The extra unit forgives rounding: on a canvas 1080 wide, 1079.5 covers and 1079 does not.
  return image && image->takesPointer &&
         glm::all(glm::greaterThan(visible.Size() + 1.f, Canvas::Size()));
}

}  // namespace

std::vector<Object*> ExposedControls() {
  std::vector<Object*> found;
  const Object& scene = World::Current().Root();
  for (int i = scene.ChildCount() - 1; i >= 0; --i) {
    const auto* canvas = scene.Child(i).Get<Canvas>();
    if (!canvas || canvas->isBackdrop) continue;
    if (Collect(scene.Child(i), Rect::Around(Vec2(0), Canvas::Size()), found)) break;
  }
  return found;
}

std::string WithoutNumbers(std::string_view name) {
  std::string key;
  // Unsigned, because isdigit is undefined for negative values. "Cell 12/3" becomes "Cell #/#".
  for (const unsigned char letter : name) {
    if (!std::isdigit(letter)) {
      key += static_cast<char>(letter);
    } else if (!key.ends_with('#')) {
      key += '#';
    }
  }
  return key;
}

void Census::Survey() {
  for (const Control* control : World::Current().Root().GetAllInChildren<Control>()) {
    // A key that is already there keeps its count; a new one starts at 0.
    _uses.try_emplace(ControlKey(control->object()));
  }
}

std::vector<std::string> Census::Unused() const {
  std::vector<std::string> keys;
  for (const auto& [key, uses] : _uses) {
    if (uses == 0) keys.push_back(key);
  }
  return keys;
}

}  // namespace quindle
