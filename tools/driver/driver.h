// The shipped scene with no window, on a virtual clock: how tests, the bot and quindle-drive play.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/application.h"
#include "engine/object.h"

namespace quindle {

// Positions are screen pixels from the top left. Every input runs one frame.
class Driver {
 public:
  // Runs the first frames, after which the player could touch the screen.
  explicit Driver(Options options);
  ~Driver();
  // Quits as the game does, and throws as it does when progress could not be saved.
  void Quit();

  void Frame();
  void Wait(double seconds);
  // Runs frames until the condition holds, and answers whether it did in time.
  bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);

  void Press(engine::Vec2 position);
  void Move(engine::Vec2 position);
  void Release();
  // Presses and releases on the topmost shown object of that name, or whose path ends in it, that
  // the pointer can reach. Answers false when there is none.
  bool Tap(std::string_view name);
  bool Tap(const engine::Object& object);
  void Back();
  void Type(std::string_view text);
  // The window loses the focus for one frame.
  void Blur();
  void Suspend();
  void Resume();
  // Moves only the wall clock, either way.
  void MoveClock(double seconds);
  void Shot(const std::filesystem::path& png);

  // The topmost active object of that name, or whose path ends in it.
  static engine::Object* Find(std::string_view name);
  // A point at which a press would land on the object or on something inside it.
  static std::optional<engine::Vec2> ReachablePoint(const engine::Object& object);
  // Where it is on the screen, when it has a rectangle or draws something.
  static std::optional<engine::Rect> ScreenRect(const engine::Object& object);

 private:
  struct Darkroom;

  Application _application;
  std::unique_ptr<Darkroom> _darkroom;
};

}  // namespace quindle
