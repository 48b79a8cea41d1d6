#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "platform/desktop/window.h"

namespace quindle {

using namespace engine;

namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
// Screens that are active at load lay themselves out and hide within these.
constexpr int kStartUpFrames = 3;

Options Driven(Options options) {
  options.isDriven = true;
  return options;
}

// Topmost first.
std::vector<Object*> ShownNamed(std::string_view name) {
  const std::string tail = "/" + std::string(name);
  const bool isPath = name.find('/') != std::string_view::npos;
  std::vector<Object*> found = World::Current().Root().Tree();
  std::erase_if(found, [&](const Object* object) {
    return !object->ActiveInHierarchy() ||
           (isPath ? !("/" + object->Path()).ends_with(tail) : object->Name() != name);
  });
  std::ranges::reverse(found);
  return found;
}

}  // namespace

// Made on the first shot, so a game that takes none never needs GL.
struct Driver::Darkroom {
  platform::Window window{platform::Window::Kind::Offscreen, "Quindle", glm::ivec2(Screen::Size())};
  ScenePainter painter;
};

Driver::Driver(Options options) : _application(Driven(options)) {
  _application.Start(options.size.value_or(kDefaultSize));
  for (int i = 0; i < kStartUpFrames; ++i) Frame();
}

Driver::~Driver() = default;

void Driver::Quit() { _application.Stop(); }

void Driver::Frame() { World::Current().RunFrame(Time::kFixedStep); }

void Driver::Wait(double seconds) {
  for (auto frames = std::llround(seconds / Time::kFixedStep); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  for (double waited = 0; !condition(); waited += Time::kFixedStep) {
    if (waited >= timeoutSeconds) return false;
    Frame();
  }
  return true;
}

void Driver::Press(Vec2 position) {
  Service<InputQueue>().Press(position);
  Frame();
}

void Driver::Move(Vec2 position) {
  Service<InputQueue>().Move(position);
  Frame();
}

void Driver::Release() {
  Service<InputQueue>().Release();
  Frame();
}

bool Driver::Tap(std::string_view name) {
  return std::ranges::any_of(ShownNamed(name), [&](const Object* object) { return Tap(*object); });
}

bool Driver::Tap(const Object& object) {
  const std::optional<Vec2> point = ReachablePoint(object);
  if (!point) return false;
  Press(*point);
  Release();
  return true;
}

void Driver::Back() {
  Service<InputQueue>().Back();
  Frame();
}

void Driver::Type(std::string_view text) {
  Service<InputQueue>().Type(text);
  Frame();
}

void Driver::Blur() {
  World::Current().SetFocus(false);
  Frame();
  World::Current().SetFocus(true);
}

void Driver::Suspend() {
  World::Current().SetFocus(false);
  World::Current().SetPaused(true);
}

void Driver::Resume() {
  World::Current().SetPaused(false);
  World::Current().SetFocus(true);
  Frame();
}

void Driver::MoveClock(double seconds) {
  World::Current().Clocks().virtualWall = DateTime::Now().AddSeconds(seconds);
}

void Driver::Shot(const std::filesystem::path& png) {
  if (!_darkroom) _darkroom = std::make_unique<Darkroom>();
  const glm::ivec2 size = Screen::Size();
  const Viewport viewport{0, 0, size.x, size.y};
  _darkroom->painter.Draw(viewport);
  Bitmap{size.x, size.y, GlDevice::ReadPixels(viewport)}.Save(png);
}

Object* Driver::Find(std::string_view name) {
  const std::vector<Object*> found = ShownNamed(name);
  return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Driver::ReachablePoint(const Object& object) {
  const Rect visible = object.WorldRect().Intersection(Rect::Around(Vec2(0), Canvas::Size()));
  if (visible.IsEmpty() || !object.GetInParent<Canvas>()) return std::nullopt;
  // A control's own surface is tried before a control nested in it.
  std::optional<Vec2> nested;
  for (const float y : {0.5f, 0.25f, 0.75f, 0.06f, 0.94f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.06f, 0.94f}) {
      const Vec2 point = visible.PointAt({x, y});
      const Object* hit = HitTest(point);
      if (!hit || !hit->IsWithin(object)) continue;
      const Control* control = hit->GetInParent<Control>();
      if (!object.Get<Control>() || &control->object() == &object) return Canvas::ToScreen(point);
      if (!nested) nested = Canvas::ToScreen(point);
    }
  }
  return nested;
}

std::optional<Rect> Driver::ScreenRect(const Object& object) {
  const auto* renderer = object.Get<Renderer>();
  Rect clip;
  if (object.GetInParent<Canvas>()) {
    clip = object.WorldRect().Transformed(Canvas::Projection());
  } else if (renderer && Camera::Main() && !renderer->Bounds().IsEmpty()) {
    clip = renderer->Bounds().Transformed(Camera::Main()->ViewProjection() * object.WorldMatrix());
  } else {
    return std::nullopt;
  }
  return Rect{ClipToScreen({clip.min.x, clip.max.y}), ClipToScreen({clip.max.x, clip.min.y})};
}

}  // namespace quindle
