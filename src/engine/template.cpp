/*
 * Builds objects on the world's shelf, moves them to their parent and takes them back for reuse.
 * Build runs the recipe, and both Instantiate and Spawn finish through PutInPlace. Recycle returns
 * a spawned object to the shelf and its handle to the pool, from which Spawn takes it before it
 * builds a new one.
 */
#include "engine/template.h"

#include <stdexcept>

#include "engine/tween.h"
#include "engine/world.h"

namespace engine {

Template::Template(std::string name, std::function<void(Object&)> build)
    : _recipe(std::make_shared<Recipe>()) {
  _recipe->build = std::move(build);
  _recipe->pool = std::make_shared<std::vector<Handle<Object>>>();
  // Last, because Build calls the function stored above.
  _recipe->prototype = Build(std::move(name));
}

Object& Template::Prototype() const {
  if (!_recipe) throw std::logic_error("missing reference to a template");
  return *_recipe->prototype;
}

Object& Template::Build(std::string name) const {
  Object& object = World::Current().Shelf().AddChild(std::move(name));
  _recipe->build(object);
  return object;
}

void Template::PutInPlace(Object& object, Object* parent, std::optional<Vec3> position, bool show) {
  // Hidden during the move, so the object is shown only once its parent and position are set.
  object.SetActive(false);
  object.SetParent(parent);
  if (position) object.SetPosition(*position);
  object.SetActive(show);
}

Object& Template::Instantiate(Object* parent, std::optional<Vec3> position) const {
  Object& object = Build(Name());
  PutInPlace(object, parent, position, object.ActiveSelf());
  return object;
}

Object& Template::Spawn(Object* parent, std::optional<Vec3> position) const {
  const Object& prototype = Prototype();
  auto& pool = *_recipe->pool;
  Object* object = nullptr;
  // The pop follows every look, so the handle that is found leaves the pool along with the dead
  // ones before it.
  for (; !object && !pool.empty(); pool.pop_back()) object = pool.back().Get();
  if (object) {
    object->Place(prototype.GetPlacement());
    object->SetLocalPosition(prototype.LocalPosition());
    object->SetLocalRotation(prototype.LocalRotation());
    object->SetLocalScale(prototype.LocalScale());
  } else {
    object = &Build(Name());
    // Marks the object as spawned; Recycle destroys those without a pool.
    object->_pool = _recipe->pool;
  }
  object->_isInPool = false;
  PutInPlace(*object, parent, position, true);
  return *object;
}

void Template::Recycle(Object& object) {
  const auto pool = object._pool.lock();
  if (!pool) return object.Destroy();
  // A second call finds the flag set and stops, otherwise the pool could hand one object to two
  // callers.
  if (!object.IsAlive() || std::exchange(object._isInPool, true)) return;
  // A tween left running would go on changing the object after its reuse.
  tween::Kill(object);
  object.SetActive(false);
  object.SetParent(&World::Current().Shelf());
  pool->emplace_back(object);
}

}  // namespace engine
