// Routes the pointer to the controls on the canvases.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// The topmost image takes a press and hands it to the controls on the nearest object, at or above
// it, that wants presses. A drag goes to the nearest that wants drags, and is then no click.
// Positions are in canvas units.
class Control : public Component {
 public:
  bool interactable = true;

  // Also false when a Group above it says so.
  bool CanInteract() const;

  virtual bool WantsPress() const { return true; }
  virtual bool WantsDrag() const { return false; }
  // A control that is not interactable gets no calls, unless it says otherwise here.
  virtual bool ListensWhileDisabled() const { return false; }
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnRelease() {}
  virtual void OnClick() {}
  // Every frame of the drag.
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}
};

// The object of the topmost image that takes the pointer at this canvas point.
Object* HitTest(Vec2 point);

class PointerRouter {
 public:
  // Called by the world at the start of each frame.
  void Route();

 private:
  void Press(Vec2 point);
  void Hold(Vec2 point);
  void Release(Vec2 point);
  void LetGoOfPressed();

  std::vector<Handle<Control>> _pressed;
  Handle<Control> _draggable;
  Vec2 _lastPoint{0};
  bool _isDragging = false;
};

}  // namespace engine
