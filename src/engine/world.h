// The running application: its scene, clocks, services and frame loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/clock.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/signal.h"

namespace engine {

class Component;
class Object;

struct WorldConfig {
  std::filesystem::path assetFolder;
  // In pixels. Its aspect holds for the whole run, whatever happens to the window.
  Vec2 screenSize{540, 960};
  std::uint64_t seed = 0;
  // When set, the wall clock starts here and moves only with the frames.
  std::optional<DateTime> virtualWallClock;
};

struct ClockState {
  struct Hand {
    double now = 0;
    double delta = 0;
  };

  Hand game;
  Hand real;
  float scale = 1;
  std::int64_t frame = 0;
  std::optional<DateTime> virtualWall;

  const Hand& Of(Clock clock) const { return clock == Clock::Game ? game : real; }
};

// One world exists at a time. It can own timers and callbacks that must outlive scene reloads.
class World final : public Trackable {
 public:
  explicit World(WorldConfig config);
  ~World() override;
  static World& Current() { return *s_current; }

  // Runs `build`, during which nothing is created or shown, then creates and shows what is active.
  void LoadScene(Action build);
  // At the end of this frame, destroys the scene but for its surviving roots and loads it again.
  void ReloadScene() { _reloadIsDue = true; }
  bool IsBuilding() const { return _isBuilding; }

  // One frame that took `seconds` of real time; `draw` runs after layout. While the application is
  // paused, only the wall clock moves.
  void RunFrame(double seconds, const Action& draw = {});
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }
  void SetFocus(bool hasFocus);
  void RequestQuit() { _quitIsRequested = true; }
  bool QuitIsRequested() const { return _quitIsRequested; }
  int targetFrameRate = 60;

  // Before anything else in a frame: services deliver their answers here.
  Signal<> onFrameStart;
  // After everything else in a frame, and after a pause notification: the store commits here.
  Signal<> onCommit;

  // The parent of the scene's roots.
  Object& Root() const { return *_root; }
  // Never active; holds template prototypes and pooled objects.
  Object& Shelf() const { return *_shelf; }
  const WorldConfig& Config() const { return _config; }
  ClockState& Clocks() { return _clocks; }

  // Services live until the world ends, across scene reloads, and are destroyed last to first.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    Register(ServiceIndex<T>(), std::move(service));
    return provided;
  }
  template <class T>
  T* FindService() const {
    const std::size_t index = ServiceIndex<T>();
    return index < _serviceByIndex.size() ? static_cast<T*>(_serviceByIndex[index]) : nullptr;
  }

 private:
  friend class Component;
  friend class Object;
  friend RandomStream& Random();
  friend RandomStream& CosmeticRandom();

  template <class T>
  static std::size_t ServiceIndex() {
    static const std::size_t index = s_serviceKinds++;
    return index;
  }
  void Register(std::size_t index, std::shared_ptr<void> service);

  void BuildScene();
  void UnloadScene(bool keepSurvivors);
  void AdvanceClocks(double seconds);
  void RunFirstFrames();
  void RunUpdates(std::vector<Handle<Component>>& list, void (Component::*call)(),
                  bool Component::*isListed);
  void NotifyAll(void (Component::*call)(bool), bool value);
  void ListForFrameCalls(Component& component);
  void Bury(std::unique_ptr<Trackable> dead) { _graveyard.push_back(std::move(dead)); }

  static inline World* s_current = nullptr;
  static inline std::size_t s_serviceKinds = 0;

  WorldConfig _config;
  ClockState _clocks;
  RandomStream _random;
  RandomStream _cosmeticRandom;
  std::vector<std::shared_ptr<void>> _services;
  std::vector<void*> _serviceByIndex;

  Action _build;
  std::unique_ptr<Object> _root;
  std::unique_ptr<Object> _shelf;
  std::vector<std::unique_ptr<Trackable>> _graveyard;
  std::vector<Handle<Component>> _awaitingFirstFrame;
  std::vector<Handle<Component>> _updated;
  std::vector<Handle<Component>> _lateUpdated;

  bool _isBuilding = false;
  bool _reloadIsDue = false;
  bool _resumeIsDue = false;
  bool _isPaused = false;
  bool _hasFocus = true;
  bool _quitIsRequested = false;
};

namespace detail {
[[noreturn]] void ThrowMissingService(const char* type);
}  // namespace detail

// The world's one `T`. A type that can be default-constructed is made on first use, which suits
// state that must survive scene reloads; any other must have been provided.
template <class T>
T& Service() {
  World& world = World::Current();
  if (T* service = world.FindService<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return world.Provide(std::make_shared<T>());
  } else {
    detail::ThrowMissingService(typeid(T).name());
  }
}

namespace Screen {
// In pixels, as at start-up. Pointer positions are in these pixels, from the top left.
inline Vec2 Size() { return World::Current().Config().screenSize; }
inline float Aspect() { return Size().x / Size().y; }
}  // namespace Screen

}  // namespace engine
