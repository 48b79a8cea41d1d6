/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the current world from it. Run
 * repeats one cycle: handle the waiting events, advance the world by a frame with a callback that
 * paints and swaps, then sleep until the next frame is due. Pointer positions pass through the
 * same Letterbox as the picture, so a press lands on what is drawn under it. Minimising pauses the
 * world and suspends the sound together.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/input.h"
#include "engine/render/scene_painter.h"
#include "engine/world.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded. What its globals hold would look leaked once it had gone, and in a
// module too nameless to suppress.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace platform {
namespace {

using engine::Service;
using engine::World;

// Asks about display 0 only, less what the desktop keeps for its bars and docks. Nothing is
// returned when SDL cannot tell.
std::optional<engine::Viewport> UsableArea() {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return std::nullopt;
  return engine::Viewport{area.x, area.y, area.w, area.h};
}

// Counts in whole units, so the shape is exactly 9:16. For 1920x1080 the height gives 1080 * 9 /
// 10 / 16 = 60 and the width 1920 / 9 = 213; the smaller makes a window of 540x960. The unit never
// falls below 20, so the least size is 180x320.
glm::ivec2 SizeThatFitsTheScreen(const std::optional<engine::Viewport>& usable) {
  const engine::Viewport screen = usable.value_or(engine::Viewport{0, 0, 1920, 1080});
  const int unit = std::max(std::min(screen.height * 9 / 10 / 16, screen.width / 9), 20);
  return {9 * unit, 16 * unit};
}

// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool ShowsNothingUnasked() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// A window that is minimised during a press never hears of the release. SDL then takes the button
// to be down still, and drops the next press as a repeat.
bool HasMissedARelease() {
  return (SDL_GetMouseState(nullptr, nullptr) & ~SDL_GetGlobalMouseState(nullptr, nullptr) &
          SDL_BUTTON_LMASK) != 0;
}

}  // namespace

// One side fills the surface and the clamp cuts the other. For 1000x1000 at 9:16 the width is
// 562.5, rounded to 563, and the height of 1778 is cut to 1000, which puts the picture at x = 218.
// Both sides are at least 1, so ToScreen never divides by zero.
engine::Viewport Letterbox(glm::ivec2 surface, float aspect) {
  const int width =
      std::clamp(static_cast<int>(std::lround(static_cast<float>(surface.y) * aspect)), 1,
                 std::max(surface.x, 1));
  const int height =
      std::clamp(static_cast<int>(std::lround(static_cast<float>(surface.x) / aspect)), 1,
                 std::max(surface.y, 1));
  return {(surface.x - width) / 2, (surface.y - height) / 2, width, height};
}

// Only the size is taken from Letterbox, since its offset knows nothing of where the usable area
// starts. A 900x1600 window on a 1920x1040 area at (0, 40) becomes 585x1040 and goes to (667, 40).
engine::Viewport PlaceWindow(glm::ivec2 size, const engine::Viewport& usable) {
  if (size.x > usable.width || size.y > usable.height) {
    const engine::Viewport fitted = Letterbox(
        {usable.width, usable.height}, static_cast<float>(size.x) / static_cast<float>(size.y));
    size = {fitted.width, fitted.height};
  }
  return {usable.x + (usable.width - size.x) / 2, usable.y + (usable.height - size.y) / 2, size.x,
          size.y};
}

// Reads nothing but the environment, so it can be asked before SDL has started. A variable that is
// set but empty counts as not set.
bool HasDisplayForMessages() {
  const auto isSet = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  };
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const bool showsNothing =
      driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
  return !showsNothing && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

void ShowMessage(const std::string& title, const std::string& text) {
  if (!HasDisplayForMessages()) return;
  // SDL shows it with no window and before its video starts. An unreachable display shows nothing.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Window::Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size) {
  if (kind == Kind::Offscreen) {
    // The SDL_VIDEODRIVER variable outranks a hint of ordinary priority, so this one has to
    // override it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // Wayland cannot work then, and trying it prints a complaint of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // The click that brings the window to the front then counts as a press in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The order matters: SDL has a driver name to compare only once SDL_Init has succeeded. Close is
  // called by hand here and below, because no destructor runs for an object whose constructor
  // throws.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (kind == Kind::Visible && ShowsNothingUnasked())) {
    Close();
    throw std::runtime_error("there is no display to open a window on");
  }

  // These have to be set before the window is created, as SDL chooses its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const std::optional<engine::Viewport> usable = UsableArea();
  const glm::ivec2 chosen = size ? *size : SizeThatFitsTheScreen(usable);
  // A window larger than the display would open with its top and bottom cut off.
  const engine::Viewport place =
      usable && kind == Kind::Visible
          ? PlaceWindow(chosen, *usable)
          : engine::Viewport{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.x, chosen.y};
  _window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before Close, whose own SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot open an OpenGL ES 3 window: " + reason);
  }
}

Window::~Window() { Close(); }

// Copes with a window that is only half built. The context goes before its window, and SDL itself
// last.
void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Window::SetIcon(const std::filesystem::path& png) {
  if (SDL_Surface* icon = IMG_Load(png.c_str())) {
    // SDL keeps its own copy of the picture, so the surface can be freed at once.
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
  }
}

void Window::Run() {
  using Timer = std::chrono::steady_clock;
  World& world = World::Current();
  engine::ScenePainter painter;
  const engine::Action draw = [&] {
    // Asked anew for each frame, so a resize takes effect at the next one. On a high-DPI display
    // this counts pixels, which can be more than the window units of Size().
    glm::ivec2 surface(0);
    SDL_GL_GetDrawableSize(_window, &surface.x, &surface.y);
    painter.Draw(Letterbox(surface, engine::Screen::Aspect()));
    SDL_GL_SwapWindow(_window);
  };
  SDL_GL_SetSwapInterval(1);

  auto frameStart = Timer::now();
  auto nextFrame = frameStart;
  while (!world.QuitIsRequested()) {
    SDL_Event event;
    // With no event to fill in, SDL leaves what it finds in the queue for the loop below. The time
    // limit lets a quit requested elsewhere be noticed within half a second.
    if (world.IsPaused()) SDL_WaitEventTimeout(nullptr, 500);
    while (SDL_PollEvent(&event)) Handle(event);

    const std::chrono::duration<double> period(1.0 / world.targetFrameRate);
    const auto now = Timer::now();
    // Runs from the start of the last frame to the start of this one. At 60 frames a second the
    // period is 16.7 ms and an eighth of it 2.1 ms: 15 ms is passed on as 16.7, while 20 ms is
    // passed on as it is.
    const std::chrono::duration<double> elapsed = now - std::exchange(frameStart, now);
    // Timer jitter is not handed on, so a steady frame is exactly one physics step.
    world.RunFrame(
        std::chrono::abs(elapsed - period) < period / 8 ? period.count() : elapsed.count(), draw);

    // Counts on from the planned time, so small oversleeps do not add up. After a slow frame the
    // plan lies in the past, and taking the present instead drops the lost time rather than
    // rushing frames to catch up.
    nextFrame =
        std::max(nextFrame + std::chrono::duration_cast<Timer::duration>(period), Timer::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

// Mouse events come in window units, hence Size() and not the drawable size. A point on the bars
// beside the picture is not clamped: it comes out below zero or beyond Screen::Size().
engine::Vec2 Window::ToScreen(int x, int y) const {
  const engine::Viewport picture = Letterbox(Size(), engine::Screen::Aspect());
  return engine::Vec2(x - picture.x, y - picture.y) / engine::Vec2(picture.width, picture.height) *
         engine::Screen::Size();
}

void Window::Handle(const SDL_Event& event) {
  auto& input = Service<engine::InputQueue>();
  switch (event.type) {
    case SDL_QUIT: return World::Current().RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return input.Move(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.Wheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        input.Press(ToScreen(event.button.x, event.button.y));
      }
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // SDL dropped the press that belongs to this release, so it is supplied here, at the same
      // place, and the queue gets a whole pair.
      if (std::exchange(_nextPressIsUnreported, false)) {
        input.Press(ToScreen(event.button.x, event.button.y));
      }
      return input.Release();
    case SDL_KEYDOWN:
      // Escape acts once however long it is held, while Backspace and Enter repeat with the
      // keyboard. SDL sends no text event for those two, so they are typed as control characters.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.Back();
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        input.Type("\n");
      }
      return;
    default: return;
  }
}

void Window::HandleWindowEvent(int event) {
  World& world = World::Current();
  // Asked at each return of focus, so a false answer also clears a mark left from the time before.
  if (event == SDL_WINDOWEVENT_FOCUS_GAINED) _nextPressIsUnreported = HasMissedARelease();
  if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST) {
    return world.SetFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  // Goes by the window's state and not by the kind of event, so any other window event can settle
  // the pause. Restoring lifts the pause but leaves the focus to its own event.
  const bool isMinimised = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
  if (isMinimised == world.IsPaused()) return;
  if (isMinimised) world.SetFocus(false);
  world.SetPaused(isMinimised);
  Service<engine::AudioMixer>().SetSuspended(isMinimised);
}

}  // namespace platform
