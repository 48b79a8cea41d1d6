// A node of the scene: a name, a transform, a rectangle and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/placement.h"

namespace engine {

class Template;

// A parent owns its children, and the world owns the roots. Showing, hiding, creating and
// destroying are safe from any callback: a destroyed object is hidden and unhooked at once, and
// handles to it read as null, but its memory lasts until the end of the frame.
class Object final : public Trackable {
 public:
  // A new root.
  static Object& Create(std::string name);
  Object& AddChild(std::string name, const Placement& placement = {});
  void Destroy();
  void DestroyChildren();
  // Keeps this root across scene reloads.
  void KeepAcrossReloads() { _survivesReload = true; }
  // At load, objects with a lower order are created and shown first; equals go in tree order.
  void SetLoadOrder(int order) { _loadOrder = order; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string tag);
  // The physics layer, 0 to 15.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  void SetActive(bool isActive);
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  // --- Components ---

  // On an active object of a running scene the component is created and shown before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    using Inherited = void (Component::*)();
    Attach(std::move(owned), !std::is_same_v<decltype(&T::OnUpdate), Inherited>,
           !std::is_same_v<decltype(&T::OnLateUpdate), Inherited>);
    return component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Throws, naming this object, when it has no such component.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingComponent(typeid(T).name());
    return *found;
  }
  // The three searches start with this object and include hidden ones.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) {
      found = _children[i]->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    for (Object* member : Tree()) {
      if (T* found = member->Get<T>()) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Calls `notify(component)` on each shown component; it may change anything.
  template <class Notify>
  void NotifyComponents(Notify notify) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
      if (_components[i]->IsShown()) notify(*_components[i]);
    }
  }

  // --- Hierarchy ---

  // Null for a root.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  // Null makes this a root.
  void SetParent(Object* parent, bool keepWorldPosition = false);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  // Copies, so the hierarchy may change while the caller walks them.
  std::vector<Object*> Children() const;
  // This object and its descendants, in drawing order.
  std::vector<Object*> Tree();
  // The first descendant of that name, hidden ones included.
  Object* Find(std::string_view name) const;
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

  // --- Transform. Under a canvas, "world" means canvas units from the centre of the screen. ---

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _z)); }
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  // Keeps z.
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  // Euler angles in degrees, applied about z, then x, then y. They read back as they were set.
  Vec3 LocalRotation() const { return _rotation; }
  void SetLocalRotation(Vec3 degrees);
  void SetLocalRotation(float zDegrees) { SetLocalRotation(Vec3(0, 0, zDegrees)); }
  // Turns about z alone so that the object stands at this angle in the world.
  void SetWorldAngle(float zDegrees);
  float WorldAngle() const;
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const {
    if (_isStale) Refresh();
    return _worldMatrix;
  }
  // Not finite while the object is scaled to nothing.
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Differs from its last reading when the object may have moved, turned or been resized since.
  std::uint32_t TransformVersion() const {
    if (_isStale) Refresh();
    return _transformVersion;
  }

  // --- Rectangle. Objects outside a canvas have an empty one. ---

  const Placement& GetPlacement() const { return _placement; }
  void Place(const Placement& placement);
  Vec2 AnchoredPosition() const { return _placement.position; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  // Relative to the pivot.
  Rect LocalRect() const;
  Rect WorldRect() const { return LocalRect().Transformed(WorldMatrix()); }

 private:
  friend class Component;
  friend class Template;
  friend class World;

  explicit Object(std::string name) : _name(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate);
  void Release(Component& component);
  std::unique_ptr<Object> Unhook();
  [[noreturn]] void ThrowMissingComponent(const char* type) const;

  // Brings the whole tree's activity up to date and collects the components that it concerns.
  void Propagate(std::vector<Component*>& affected);
  void SyncActivity();
  static void Deliver(const std::vector<Component*>& affected);
  static void DestroyTogether(const std::vector<Object*>& trees);

  Vec2 AnchorPoint() const;
  void MarkStale();
  void Refresh() const;

  std::string _name;
  std::string _tag;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // The pool that takes this object back, when it was spawned from one.
  std::weak_ptr<std::vector<Handle<Object>>> _pool;
  int _layer = 0;
  int _loadOrder = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _survivesReload = false;
  bool _isDestroyed = false;
  bool _isInPool = false;

  Placement _placement;
  float _z = 0;
  Vec3 _rotation{0};
  Vec3 _scale{1};
  mutable bool _isStale = true;
  mutable std::uint32_t _transformVersion = 0;
  mutable Vec2 _size{0};
  mutable Mat4 _worldMatrix{1};
};

// Searches among the objects that are active in the hierarchy, in drawing order.
std::vector<Object*> FindAllWithTag(std::string_view tag);
Object* FindWithTag(std::string_view tag);
bool AnyWithTag(std::string_view tag);

}  // namespace engine
