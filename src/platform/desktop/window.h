// The desktop window and its GL context.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/render/gl_device.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The largest rectangle of that aspect in the middle of a surface. Drawing and input both use it.
engine::Viewport Letterbox(glm::ivec2 surface, float aspect);
// Where a window of that size goes on the usable area of a display: in the middle, and shrunk to
// the largest that fits, of the same shape, when it is larger.
engine::Viewport PlaceWindow(glm::ivec2 size, const engine::Viewport& usable);

// Whether a message box would reach the player: there is a display, and SDL is not told to use a
// driver that shows nothing.
bool HasDisplayForMessages();
// Shows the text in a message box and waits until the player closes it, when there is a display.
void ShowMessage(const std::string& title, const std::string& text);

class Window {
 public:
  enum class Kind { Visible, Offscreen };

  // Without a size, 9:16 and as tall as the screen comfortably allows. A visible window is fitted
  // into the display. Throws with no display.
  Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  glm::ivec2 Size() const;
  void SetIcon(const std::filesystem::path& png);
  // Runs the current world, paced at its frame rate, until it is asked to quit.
  void Run();

 private:
  void Close();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int event);
  engine::Vec2 ToScreen(int x, int y) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _nextPressIsUnreported = false;
};

}  // namespace platform
