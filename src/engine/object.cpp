/*
 * Keeps the tree of objects, in which each parent owns its children and each object its
 * components. A change of activity first walks the tree to update flags and collect the affected
 * components, and only then delivers their calls. Destroyed objects and removed components are
 * handed to the `World` instead of being freed on the spot. Active objects are also indexed by
 * tag.
 */
#include "engine/object.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/world.h"

namespace engine {
namespace {

// The active objects of each tag, in no order.
struct TagIndex {
  std::map<std::string, std::vector<Object*>, std::less<>> objects;
};

// Must be called with the tag that the object is listed under, and only when its activity or tag
// changes, or it would be listed twice.
void IndexTag(Object& object, bool isListed) {
  if (object.Tag().empty()) return;
  auto& listed = Service<TagIndex>().objects[object.Tag()];
  if (isListed) {
    listed.push_back(&object);
  } else {
    std::erase(listed, &object);
  }
}

// Sibling indices from the top down. Compared as lists they give tree order: {0, 1}, then its
// child {0, 1, 0}, then {0, 2}.
std::vector<int> TreePosition(const Object& object) {
  std::vector<int> position;
  for (const Object* at = &object; at; at = at->Parent()) position.push_back(at->SiblingIndex());
  std::ranges::reverse(position);
  return position;
}

}  // namespace

Object& Object::Create(std::string name) {
  return World::Current().Root().AddChild(std::move(name));
}

Object& Object::AddChild(std::string name, const Placement& placement) {
  Object& child = *_children.emplace_back(new Object(std::move(name)));
  child._parent = this;
  child._placement = placement;
  // While the world is being built, new objects stay inactive whatever their parent is.
  child._activeInHierarchy = _activeInHierarchy && !World::Current().IsBuilding();
  // A child made by a dying parent's own callbacks goes with it.
  if (!IsAlive()) child.Retire();
  return child;
}

void Object::Destroy() { DestroyTogether({this}); }

void Object::DestroyChildren() { DestroyTogether(Children()); }

// Everything is hidden before anything is destroyed, and handles hold until all calls have run.
void Object::DestroyTogether(const std::vector<Object*>& trees) {
  std::vector<Object*> doomed;
  std::vector<Component*> affected;
  for (Object* tree : trees) {
    // A tree already being destroyed is skipped, so a callback may call `Destroy` again.
    if (std::exchange(tree->_isDestroyed, true)) continue;
    doomed.push_back(tree);
    tree->Propagate(affected);
  }
  Deliver(affected);
  for (Object* tree : doomed) {
    for (Object* member : tree->Tree()) {
      // Goes by index because a callback may attach components, which would invalidate iterators.
      for (std::size_t i = 0; i < member->_components.size(); ++i) {
        member->_components[i]->NotifyDestroyed();
      }
    }
  }
  for (Object* tree : doomed) {
    // The tree is gathered afresh, to include children added by the callbacks above.
    for (Object* member : tree->Tree()) {
      member->_isDestroyed = true;
      member->Retire();
      for (const auto& component : member->_components) component->Retire();
    }
    // It keeps its parent pointer, so its position stays readable for the rest of the frame.
    World::Current().Bury(tree->Unhook());
  }
}

// Hands ownership to the caller and leaves `_parent` as it was. The object must still be in its
// parent's list.
std::unique_ptr<Object> Object::Unhook() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Object::SetTag(std::string tag) {
  // Delisting needs the old tag, so it comes before the assignment.
  if (_activeInHierarchy) IndexTag(*this, false);
  _tag = std::move(tag);
  if (_activeInHierarchy) IndexTag(*this, true);
}

void Object::SetActive(bool isActive) {
  if (std::exchange(_activeSelf, isActive) != isActive) SyncActivity();
}

void Object::SyncActivity() {
  // During building, activation is put off; only an object that is already active can change.
  if (World::Current().IsBuilding() && !_activeInHierarchy) return;
  std::vector<Component*> affected;
  Propagate(affected);
  Deliver(affected);
}

// Reads the parent's flag, so parents must be updated before children. It stops where nothing
// changes: a child switched off by its own `_activeSelf` stays off, with all below it, when its
// parent comes back.
void Object::Propagate(std::vector<Component*>& affected) {
  const bool isActive = _activeSelf && !_isDestroyed && _parent->_activeInHierarchy;
  if (std::exchange(_activeInHierarchy, isActive) == isActive) return;
  IndexTag(*this, isActive);
  for (const auto& component : _components) {
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->Propagate(affected);
}

// Two passes, so that a component's `OnShow` can rely on the others having been created.
void Object::Deliver(const std::vector<Component*>& affected) {
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->SyncShown();
}

void Object::Attach(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate) {
  // Refers to the component, not to its place in the vector, so it holds even if `OnCreate`
  // attaches more.
  Component& added = *_components.emplace_back(std::move(component));
  // The fields must be set before the calls below, whose callbacks may use `object()`.
  added._object = this;
  added._wantsUpdate = wantsUpdate;
  added._wantsLateUpdate = wantsLateUpdate;
  if (!IsAlive()) added.Retire();
  added.CreateIfDue();
  added.SyncShown();
}

// Buried, not deleted, since a component may remove itself from within its own callback.
void Object::Release(Component& component) {
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  if (place == _components.end()) return;
  World::Current().Bury(std::move(*place));
  _components.erase(place);
}

void Object::ThrowMissingComponent(const char* type) const {
  throw std::logic_error(Path() + " has no component " + type);
}

// Moves the object to the end of the new parent's children; null means the root. Without
// `keepWorldPosition` the placement is left alone, so the object shifts along with its new parent.
void Object::SetParent(Object* parent, bool keepWorldPosition) {
  Object& target = parent ? *parent : World::Current().Root();
  // A destroyed object has left its parent's list, so it could not be unhooked.
  if (_isDestroyed || &target == _parent) return;
  // `IsWithin` counts the object itself, so this catches both itself and its descendants, which
  // would form a loop.
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot move under itself");
  // A dead parent takes the newcomer with it.
  if (!target.IsAlive()) return Destroy();
  // Has to be read before the move, while the old parent still applies.
  const Vec3 position = keepWorldPosition ? Position() : Vec3(0);
  target._children.push_back(Unhook());
  _parent = &target;
  MarkStale();
  if (keepWorldPosition) SetPosition(position);
  // Last, so that callbacks see the object in its new place.
  SyncActivity();
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// This object first, then each child followed by its own descendants. The list is a copy, so
// callers can change the tree while they walk it.
std::vector<Object*> Object::Tree() {
  std::vector<Object*> tree;
  const auto collect = [&](const auto& self, Object& object) -> void {
    tree.push_back(&object);
    for (const auto& child : object._children) self(self, *child);
  };
  collect(collect, *this);
  return tree;
}

// Depth first: a match deep under the first child wins over the second child. The object itself is
// not considered.
Object* Object::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (_isDestroyed) return;
  std::unique_ptr<Object> self = Unhook();
  auto& siblings = _parent->_children;
  // The range is that of the list without this object. Moving A of A, B, C to 2, or to 9, inserts
  // it after B and C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
  const auto& index = Service<TagIndex>().objects;
  const auto entry = index.find(tag);
  if (entry == index.end()) return {};
  std::vector<Object*> found = entry->second;
  // The index has no order, so results are sorted into tree order; positions are worked out again
  // for each comparison.
  std::ranges::sort(found, {}, [](const Object* object) { return TreePosition(*object); });
  return found;
}

Object* FindWithTag(std::string_view tag) {
  const std::vector<Object*> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

// Spares the copy and sort of `FindAllWithTag`. A tag whose last object left keeps an empty entry,
// hence the second test.
bool AnyWithTag(std::string_view tag) {
  const auto& index = Service<TagIndex>().objects;
  const auto entry = index.find(tag);
  return entry != index.end() && !entry->second.empty();
}

}  // namespace engine
