// Recipes for objects, each with a pool of instances to reuse.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"

namespace engine {

// Cheap to copy; copies share one prototype and one pool. Both end with the scene.
//   Template spark("Spark", [](Object& object) { object.Add<SpriteRenderer>().sprite = ...; });
class Template {
 public:
  Template() = default;
  // `build` fills a hidden object, now for the prototype and later for every instance. It outlives
  // the function that made it, so it captures by value.
  Template(std::string name, std::function<void(Object&)> build);

  explicit operator bool() const { return _recipe != nullptr; }
  // An instance that is never shown, for reading the template's settings.
  Object& Prototype() const;
  const std::string& Name() const { return Prototype().Name(); }
  template <class T>
  T* Get() const {
    return Prototype().Get<T>();
  }

  // A new instance under `parent` (null: a root), at a world position when one is given. It is
  // created and shown before this returns, unless `build` left it hidden.
  Object& Instantiate(Object* parent, std::optional<Vec3> position = {}) const;
  // The same from the pool: a recycled instance comes back with the template's transform and
  // everything else as it was left. It is always shown.
  Object& Spawn(Object* parent, std::optional<Vec3> position = {}) const;
  // Hides a spawned object and returns it to its pool. Any other object is destroyed.
  static void Recycle(Object& object);

 private:
  struct Recipe {
    std::function<void(Object&)> build;
    Handle<Object> prototype;
    std::shared_ptr<std::vector<Handle<Object>>> pool;
  };

  // Builds on the shelf, where nothing is active.
  Object& Build(std::string name) const;
  static void PutInPlace(Object& object, Object* parent, std::optional<Vec3> position, bool show);

  std::shared_ptr<Recipe> _recipe;
};

}  // namespace engine
