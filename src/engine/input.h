// The pointer, the back key and typing, as the current frame sees them.
#pragma once

#include <deque>
#include <string>

#include "engine/math.h"

namespace engine {

// Positions are screen pixels from the top left.
namespace Input {

Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// Whether the latest press landed on the interface or beside the picture. It must not aim then.
bool PressIsOnInterface();
// True in the frame in which the back key went down, until someone consumes it.
bool BackPressed();
// Keeps later listeners of this frame from acting on the same press.
void ConsumeBack();

}  // namespace Input

// What the window or the driver feeds. A frame takes at most one press or release, so a tap that is
// quicker than a frame is still seen as two.
class InputQueue {
 public:
  struct Frame {
    Vec2 pointer{0};
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    // The release was not the player's, and so is no click.
    bool wasCancelled = false;
    bool pressIsOnInterface = false;
    bool back = false;
    // Notches, positive away from the player.
    float wheel = 0;
    // UTF-8, with '\b' for a backspace and '\n' for enter.
    std::string typed;
  };

  void Press(Vec2 position) { _pointerEvents.push_back({Kind::Press, position}); }
  void Move(Vec2 position) { _pointerEvents.push_back({Kind::Move, position}); }
  void Release() { _pointerEvents.push_back({Kind::Release, {}}); }
  // Ends a press whose release may never be reported.
  void Cancel() { _pointerEvents.push_back({Kind::Cancel, {}}); }
  void Wheel(float notches) { _wheel += notches; }
  void Back() { _back = true; }
  void Type(std::string_view text) { _typed += text; }

  void BeginFrame();
  Frame& Current() { return _frame; }

 private:
  enum class Kind { Press, Move, Release, Cancel };
  struct PointerEvent {
    Kind kind;
    Vec2 position;
  };

  std::deque<PointerEvent> _pointerEvents;
  float _wheel = 0;
  bool _back = false;
  std::string _typed;
  Frame _frame;
};

}  // namespace engine
