// A scene object: name, tag, layer, active state, a transform, components
// and children. It owns its components and its children.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <cassert>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
// T declares its own type (ENGINE_COMPONENT), so a component is a T exactly
// when its registered type derives from T's. Other classes (interfaces, a
// subclass that kept its base's type) are found by dynamic_cast.
template <class T>
concept OwnComponentType =
    std::is_base_of_v<Component, T> && std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
}  // namespace detail

// `c` as a T, or null: dynamic_cast, but for component types declared with
// ENGINE_COMPONENT a comparison of registered types (hot lookups use it).
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (detail::OwnComponentType<T>) {
    if (const TypeInfo* want = TypeSlot<T>::info) {
      T* t = c && c->Type().IsA(*want) ? static_cast<T*>(c) : nullptr;
      assert(t == dynamic_cast<T*>(c) && "ENGINE_COMPONENT names a base that is not the class's own");
      return t;
    }
  }
  return dynamic_cast<T*>(c);
}
template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<T>(const_cast<Component*>(c));
}

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int Layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating creates (first time), enables and queues the start of the
  // components of this object and its active children; deactivating
  // disables them and stops their timed sequences.
  void SetActive(bool active);

  Transform& GetTransform() const;
  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t i) const { return children_.at(i).get(); }  // throws out_of_range
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* FindChild(std::string_view name) const;
  size_t SiblingIndex() const;
  // Moves this object under `parent` (null: a root of its scene). With
  // keepWorld the world position, rotation and scale stay as they were.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  bool IsAncestorOf(const SceneObject* o) const;
  SceneObject& Root();

  Scene* GetScene() const { return scene_; }
  Engine& GetEngine() const;

  // Components: looked up by type, derived types included.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Without dynamic_cast for component types declared with ENGINE_COMPONENT
  // (their registered types are compared).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  // The component, or a MissingReference error naming the object: for
  // components the scene data must provide.
  template <class T>
  T& Require() const {
    if (T* t = GetComponent<T>()) return *t;
    throw MissingReference("no " + std::string(T::kTypeName) + " on " + Path());
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* GetComponentOfType(const TypeInfo& type) const;
  // Changes whenever a component is added to or removed from this object,
  // so lists built from its components know when to be built again.
  uint32_t ComponentsVersion() const { return componentsVersion_; }
  // Rises with every change that can alter what a walk up the hierarchy
  // finds: an object made, re-parented or destroyed, a component added or
  // removed, a component's enabled flag changed. Caches of such walks (the
  // canvas that draws a graphic) keep the value they were built at and
  // walk again once it moved on. One count for every engine of the process:
  // a change anywhere only costs the others one more walk.
  static uint64_t HierarchyEpoch() { return hierarchyEpoch_; }
  static void TouchHierarchy() { ++hierarchyEpoch_; }

  template <class T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c);

  // "/Canvas/Panel": names from the scene root.
  std::string Path() const;
  std::string DebugPath() const override { return Path(); }
  bool EverActivated() const { return everActivated_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Lifecycle;
  friend class SceneBuilder;
  friend class Cloner;
  friend class Transform;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // maintained by Lifecycle
  bool everActivated_ = false;
  uint32_t componentsVersion_ = 0;
  static inline uint64_t hierarchyEpoch_ = 1;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& c : children_)
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeInHierarchy_) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
    for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

// Whether any of these objects shows (active in its hierarchy); a missing
// one does not: what hints and arrows ask before they show over a panel.
inline bool AnyActiveInHierarchy(const std::vector<Ref<SceneObject>>& objects) {
  for (const auto& o : objects)
    if (o && o->ActiveInHierarchy()) return true;
  return false;
}

}  // namespace engine
