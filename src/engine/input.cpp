/*
 * Turns queued pointer events into one `Frame` of state, which the `Input` functions read and
 * `ConsumeBack` alters. `BeginFrame` must run once a frame, before those reads; events it leaves
 * queued wait for the next frame.
 */
#include "engine/input.h"

#include <utility>

#include "engine/world.h"

namespace engine {
namespace {

InputQueue::Frame& Now() { return Service<InputQueue>().Current(); }

}  // namespace

Vec2 Input::PointerPosition() { return Now().pointer; }

bool Input::PointerPressed() { return Now().wasPressed; }

bool Input::PointerHeld() { return Now().isHeld; }

bool Input::PointerReleased() { return Now().wasReleased; }

bool Input::PressIsOnInterface() { return Now().pressIsOnInterface; }

bool Input::BackPressed() { return Now().back; }

void Input::ConsumeBack() { Now().back = false; }

void InputQueue::BeginFrame() {
  _frame.wasPressed = _frame.wasReleased = false;
  _frame.back = std::exchange(_back, false);
  _frame.wheel = std::exchange(_wheel, 0.f);
  _frame.typed = std::exchange(_typed, {});

  bool wasDragged = false;
  // Stops after a press or a release. A press and release queued together thus give one frame with
  // `wasPressed` and the next with `wasReleased`.
  while (!_pointerEvents.empty() && !_frame.wasPressed && !_frame.wasReleased) {
    const PointerEvent event = _pointerEvents.front();
    // The end of a drag gets a frame of its own, so that the game sees where it ended while held.
    if (event.kind == Kind::Release && wasDragged) break;
    _pointerEvents.pop_front();
    if (event.kind == Kind::Release || event.kind == Kind::Cancel) {
      // A release with nothing held reports nothing, and the loop goes on.
      _frame.wasReleased = std::exchange(_frame.isHeld, false);
      _frame.wasCancelled = event.kind == Kind::Cancel;
      continue;
    }
    wasDragged = _frame.isHeld;
    _frame.pointer = event.position;
    // A second press while held moves the pointer but is not a new press.
    if (event.kind == Kind::Press) _frame.wasPressed = !std::exchange(_frame.isHeld, true);
  }
}

}  // namespace engine
