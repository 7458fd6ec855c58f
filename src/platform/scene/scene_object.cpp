/*
 * Builds and edits the tree of scene objects, keeping ownership, scene, transform and active state
 * in step as it changes. An object is owned by its parent's child list or, without a parent, by
 * the scene's root list; parent_ and scene_ are plain back pointers. Changes to the tree, the
 * active flag or the components update these fields first and call the engine's ActivateTree or
 * DeactivateTree afterwards, and only in a live scene. The transform must stay the first
 * component, because GetTransform casts that slot without a check.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace engine {

// The transform is inserted directly, not through AddComponent, so its owner is set by hand and it
// takes index 0 before another component can be added.
SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
  TouchHierarchy();
  auto t = std::make_unique<Transform>();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children first, then components, the transform last.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Transform& SceneObject::GetTransform() const { return static_cast<Transform&>(*components_.front()); }

// Needs a scene: scene_ is null until the object has one, so the callers in this class test it
// first.
Engine& SceneObject::GetEngine() const { return scene_->GetEngine(); }

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// A parentless object is looked up among its scene's roots, so it needs a scene. 0 means the first
// sibling, but is also the result when the list does not hold the object.
size_t SceneObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->Roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

bool SceneObject::IsAncestorOf(const SceneObject* o) const {
  // The walk starts at o's parent, so an object is not its own ancestor, and null gives false.
  // SetParent therefore tests for itself separately.
  for (const SceneObject* p = o ? o->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// The setter is passed in because scene_ is private: a lambda written inside SetParent may assign
// it, this free function may not.
static void SetSceneRecursive(SceneObject& o, Scene* s, void (*setter)(SceneObject&, Scene*)) {
  setter(o, s);
  for (const auto& c : o.Children()) SetSceneRecursive(*c, s, setter);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent == this || IsAncestorOf(parent)) {
    Log::Error("SetParent: " + Path() + " cannot become a child of " + parent->Path() +
               " (it would be its own ancestor)");
    return;
  }
  // Each engine keeps its own lists of the components it runs (per-frame
  // calls, physics, UI, timers); an object moved under another engine's
  // would stay in the old one's lists and be run from there after it is
  // gone. Objects move only within their engine.
  if (parent && scene_ && parent->scene_ && &parent->GetEngine() != &GetEngine()) {
    GetEngine().GetLog().Write(LogLevel::Error, "SetParent: " + Path() + " cannot become a child of " + parent->Path() +
                                                    ": that object belongs to another engine, and objects move "
                                                    "only within their own");
    return;
  }
  // World values must be read while the old parent is still linked; afterwards they would be
  // computed against the new one.
  Transform& t = GetTransform();
  Vec3 wp = t.Position();
  Quat wr = t.Rotation();
  Vec3 ws = t.LossyScale();

  // Holds the object while it is in neither list. Without it, erasing the list entry would destroy
  // the object being moved.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else {
    self = scene_->DetachRoot(this);
  }
  Scene* newScene = parent ? parent->scene_ : scene_;
  parent_ = parent;
  TouchHierarchy();
  t.Changed();
  if (parent) parent->children_.push_back(std::move(self));
  else scene_->AddRoot(std::move(self));
  if (newScene != scene_) SetSceneRecursive(*this, newScene, [](SceneObject& o, Scene* s) { o.scene_ = s; });

  // These setters convert against the new parent, so they run after parent_ is set. Scale is
  // divided per axis: world 6 under a parent scale of 2 gives local 3. Where the parent's axis is
  // nearly zero, the world value itself becomes the local one.
  if (keepWorld) {
    t.SetPosition(wp);
    t.SetRotation(wr);
    Vec3 ps = parent ? parent->GetTransform().LossyScale() : Vec3::One();
    auto safe = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    t.SetLocalScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
  }

  // The new parent may differ in activity.
  bool shouldBeActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : scene_ && scene_->IsLive());
  // scene_ is already the new scene here. An active object moved under an inactive parent is
  // deactivated with its tree; if the state does not change, neither call is made.
  if (scene_ && scene_->IsLive()) {
    if (shouldBeActive && !activeInHierarchy_) GetEngine().ActivateTree(*this);
    else if (!shouldBeActive && activeInHierarchy_) GetEngine().DeactivateTree(*this);
  }
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!scene_ || !scene_->IsLive()) return;  // still being built
  // A root counts as having an active parent. Under an inactive parent, switching on changes only
  // activeSelf_.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (active && parentActive && !activeInHierarchy_) GetEngine().ActivateTree(*this);
  else if (!active && activeInHierarchy_) GetEngine().DeactivateTree(*this);
}

Component* SceneObject::GetComponentOfType(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (c->GetType().IsA(type)) return c.get();
  return nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  // Without a scene there is no engine to number the component, so its order is 0.
  raw->order_ = scene_ ? scene_->GetEngine().NextCreationOrder() : 0;
  components_.push_back(std::move(c));
  ++componentsVersion_;
  TouchHierarchy();
  if (scene_ && scene_->IsLive() && activeInHierarchy_) {
    Engine& e = GetEngine();
    e.ActivateTree(*this);  // creates and enables the newcomer only
  }
  return raw;
}

std::string SceneObject::Path() const {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = this; o; o = o->parent_) chain.push_back(o);
  std::string s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s += "/" + (*it)->name_;
  return s;
}

}  // namespace engine
