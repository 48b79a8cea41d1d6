/*
 * Owns the scene, clocks and services, and runs each frame in a fixed order: input, physics,
 * updates, scheduler, tweens, late updates, layout, drawing, then any reload and cleanup. A scene
 * is built silently first and its components are told afterwards, in load order. Components join
 * the update lists through ListForFrameCalls and drop out when they are hidden or gone. Everything
 * reaches the world through s_current, which is set in the constructor and cleared last in the
 * destructor.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

// After a stall the game slows down for one frame instead of jumping.
constexpr double kLongestFrame = 0.1;

}  // namespace

void detail::ThrowMissingService(const char* type) {
  throw std::logic_error(std::string("no service was provided for ") + type);
}

RandomStream& Random() { return World::Current()._random; }

RandomStream& CosmeticRandom() { return World::Current()._cosmeticRandom; }

// The cosmetic stream starts from the inverted seed and advances by itself, so drawing from it
// never shifts the results of Random().
World::World(WorldConfig config)
    : _config(std::move(config)),
      _random(_config.seed),
      _cosmeticRandom(~_config.seed),
      _root(new Object("Scene")),
      _shelf(new Object("Shelf")) {
  // Throwing here means the destructor does not run, so s_current still points to the first world.
  if (s_current) throw std::logic_error("only one world can exist at a time");
  s_current = this;
  _clocks.virtualWall = _config.virtualWallClock;
  _root->_activeInHierarchy = true;
}

World::~World() {
  try {
    UnloadScene(false);
  } catch (const std::exception&) {
    // A scene that failed to load may fail to unload too; the first failure is the one reported.
  }
  Retire();
  Service<Scheduler>().Sweep();
  _graveyard.clear();
  _root.reset();
  _shelf.reset();
  while (!_services.empty()) {
    // Held in a local while its index entry is cleared, so a service being destroyed can no longer
    // be found, while those provided before it still can. A service made during this teardown is
    // caught by the loop as well.
    const std::shared_ptr<void> last = std::move(_services.back());
    _services.pop_back();
    std::ranges::replace(_serviceByIndex, last.get(), nullptr);
  }
  s_current = nullptr;
}

void World::Register(std::size_t index, std::shared_ptr<void> service) {
  if (index >= _serviceByIndex.size()) _serviceByIndex.resize(index + 1);
  _serviceByIndex[index] = service.get();
  _services.push_back(std::move(service));
}

// The build action is kept for reloads, so whatever it captures must live as long as a reload can
// happen.
void World::LoadScene(Action build) {
  _build = std::move(build);
  BuildScene();
}

void World::BuildScene() {
  _isBuilding = true;
  _build();
  _isBuilding = false;

  std::vector<Component*> affected;
  for (Object* root : _root->Children()) root->Propagate(affected);
  // The stable sort leaves components of one object in the order in which they were gathered.
  std::ranges::stable_sort(affected, {}, [](Component* c) { return c->object()._loadOrder; });
  Object::Deliver(affected);
  _resumeIsDue = true;
}

void World::UnloadScene(bool keepSurvivors) {
  // Hidden and destroyed calls may make new objects, so this goes on until none is left.
  for (;;) {
    std::vector<Object*> doomed = _root->Children();
    if (keepSurvivors) std::erase_if(doomed, [](Object* root) { return root->_survivesReload; });
    // The shelf is emptied even when survivors are kept, so a surviving root must not count on a
    // prototype or pooled object from before the reload.
    std::ranges::copy(_shelf->Children(), std::back_inserter(doomed));
    if (doomed.empty()) return;
    Object::DestroyTogether(doomed);
  }
}

void World::RunFrame(double seconds, const Action& draw) {
  // Before the pause check and with the full seconds, so the virtual wall clock neither stops in a
  // pause nor loses time to the longest-frame limit.
  if (_clocks.virtualWall) _clocks.virtualWall = _clocks.virtualWall->AddSeconds(seconds);
  if (_isPaused) return;
  AdvanceClocks(seconds);
  auto& scheduler = Service<Scheduler>();

  onFrameStart();
  Service<InputQueue>().BeginFrame();
  Service<PointerRouter>().Route();
  Service<PhysicsWorld>().Advance(_clocks.game.delta);
  RunFirstFrames();
  if (std::exchange(_resumeIsDue, false)) NotifyAll(&Component::OnApplicationPause, false);
  RunUpdates(_updated, &Component::OnUpdate, &Component::_isListedForUpdate);
  scheduler.RunFrame();
  tween::RunFrame();
  // Whatever was shown since the first pass is set up before it is drawn.
  RunFirstFrames();
  RunUpdates(_lateUpdated, &Component::OnLateUpdate, &Component::_isListedForLateUpdate);
  RefreshLayouts();
  if (draw) draw();
  scheduler.RunEndOfFrame();

  // The flag is cleared before the scene is built, so a reload asked for during the build waits
  // for the next frame. The time scale is reset, or a scene left in slow motion would start the
  // new one slowed.
  if (std::exchange(_reloadIsDue, false)) {
    UnloadScene(true);
    _clocks.scale = 1;
    BuildScene();
  }
  scheduler.Sweep();
  // Things given to Bury stay allocated until here, so a component destroyed during its own call
  // can still return from it.
  _graveyard.clear();
  onCommit();
}

// A stall of 0.25 s at scale 0.5 gives a real delta of 0.1 and a game delta of 0.05. The rest of
// the stall is dropped, so real.now falls behind true time.
void World::AdvanceClocks(double seconds) {
  ++_clocks.frame;
  _clocks.real.delta = std::min(seconds, kLongestFrame);
  _clocks.game.delta = _clocks.real.delta * _clocks.scale;
  _clocks.real.now += _clocks.real.delta;
  _clocks.game.now += _clocks.game.delta;
}

// Can be called repeatedly for one component: the listed flags prevent double entries in the
// update lists, and RunFirstFrames skips a second entry by _hadFirstFrame.
void World::ListForFrameCalls(Component& component) {
  if (!component._hadFirstFrame) _awaitingFirstFrame.emplace_back(component);
  if (component._wantsUpdate && !std::exchange(component._isListedForUpdate, true)) {
    _updated.emplace_back(component);
  }
  if (component._wantsLateUpdate && !std::exchange(component._isListedForLateUpdate, true)) {
    _lateUpdated.emplace_back(component);
  }
}

void World::RunFirstFrames() {
  // A first frame may show further components, which queue up in the emptied list and get their
  // turn in the next round. One that is hidden by now leaves the queue without its call.
  while (!_awaitingFirstFrame.empty()) {
    for (const auto& handle : std::exchange(_awaitingFirstFrame, {})) {
      Component* component = handle.Get();
      if (component && component->_isShown && !std::exchange(component->_hadFirstFrame, true)) {
        component->OnFirstFrame();
      }
    }
  }
}

void World::RunUpdates(std::vector<Handle<Component>>& list, void (Component::*call)(),
                       bool Component::*isListed) {
  std::erase_if(list, [&](const Handle<Component>& handle) {
    Component* component = handle.Get();
    // The assignment is intended: it clears the listed flag of a hidden component as it is
    // removed, so that ListForFrameCalls can add it again.
    return !component || !(component->*isListed = component->_isShown);
  });
  // Calls may append to the list, so it is walked by index and only up to its starting length.
  // Each entry is checked again, since an earlier call may have hidden or destroyed it.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->_isShown && component->_hadFirstFrame) (component->*call)();
  }
}

void World::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  // A scene that has not yet been told it resumed has nothing of its own to put away.
  if (!_resumeIsDue) NotifyAll(&Component::OnApplicationPause, isPaused);
  onCommit();
}

void World::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  if (!hasFocus) Service<InputQueue>().Cancel();
  NotifyAll(&Component::OnApplicationFocus, hasFocus);
}

void World::NotifyAll(void (Component::*call)(bool), bool value) {
  for (Object* object : _root->Tree()) {
    object->NotifyComponents([&](Component& component) { (component.*call)(value); });
  }
}

}  // namespace engine
