// Activation, enabling and destruction: the order in which components hear
// about it. See docs/frame-order.md.
#include <algorithm>

#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// A snapshot of an object's components or children, which the callbacks
// run over it may change. Snapshots go on one stack per kind (a callback
// may activate or deactivate other objects, whose snapshots go above and
// are gone before this one goes on), so activating or tearing down a big
// scene allocates nothing per object.
template <class T>
class Snapshot {
 public:
  template <class List>
  explicit Snapshot(const List& list) : mark_(Stack().size()) {
    for (const auto& p : list) Stack().emplace_back(p.get());
    end_ = Stack().size();
  }
  ~Snapshot() { Stack().resize(mark_); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  size_t Size() const { return end_ - mark_; }
  // Null once the item is destroyed.
  T* Get(size_t i) const { return Stack()[mark_ + i].Get(); }

 private:
  static std::vector<Ref<T>>& Stack() {
    thread_local std::vector<Ref<T>> stack;
    return stack;
  }
  size_t mark_, end_;
};
}  // namespace

void Engine::CreateComponent(Component& c) {
  c.awoken_ = true;
  Guard(&c, "Awake", [&c] { c.Awake(); });
}

// The object and its active children become active: each component is
// created (once) and then enabled, parents before children, components in
// their order on the object. A callback that deactivates the object stops
// the walk for it.
void Engine::ActivateTree(SceneObject& o) {
  o.activeInHierarchy_ = true;
  o.everActivated_ = true;
  {
    Snapshot<Component> components(o.Components());
    for (size_t i = 0; i < components.Size(); ++i) {
      Component* c = components.Get(i);
      if (!c || &c->Owner() != &o || c->IsDestroyPending()) continue;
      if (!o.activeInHierarchy_) return;
      if (!c->awoken_) CreateComponent(*c);
      if (c->enabled_ && !c->live_ && o.activeInHierarchy_ && components.Get(i)) EnableComponent(*c);
    }
  }
  if (o.ChildCount() == 0) return;
  Snapshot<SceneObject> children(o.Children());
  for (size_t i = 0; i < children.Size(); ++i) {
    SceneObject* child = children.Get(i);
    if (!o.activeInHierarchy_) return;
    if (child && child->parent_ == &o && child->activeSelf_ && !child->activeInHierarchy_) ActivateTree(*child);
  }
}

// The object and its active children become inactive: their sequences
// stop and each live component is disabled. Timed calls keep running.
void Engine::DeactivateTree(SceneObject& o) {
  o.activeInHierarchy_ = false;
  {
    Snapshot<Component> components(o.Components());
    for (size_t i = 0; i < components.Size(); ++i) {
      Component* c = components.Get(i);
      if (!c) continue;
      sequencer_.StopAll(*c);
      if (c->live_) DisableComponent(*c);
    }
  }
  if (o.ChildCount() == 0) return;
  Snapshot<SceneObject> children(o.Children());
  for (size_t i = 0; i < children.Size(); ++i) {
    SceneObject* child = children.Get(i);
    if (child && child->parent_ == &o && child->activeInHierarchy_) DeactivateTree(*child);
  }
}

// The per-frame lists hold only live, started components, so the passes
// need no checks.
void Engine::JoinPhaseLists(Component& c) {
  uint32_t phases = c.Type().phases & ~uint32_t(c.lists_);
  if (phases & kPhaseUpdate) update_.Add(&c);
  if (phases & kPhaseFixedUpdate) fixedUpdate_.Add(&c);
  if (phases & kPhaseLateUpdate) lateUpdate_.Add(&c);
  c.lists_ = uint8_t(c.lists_ | phases);
}

void Engine::LeavePhaseLists(Component& c) {
  if (c.lists_ & kPhaseUpdate) update_.Remove(&c);
  if (c.lists_ & kPhaseFixedUpdate) fixedUpdate_.Remove(&c);
  if (c.lists_ & kPhaseLateUpdate) lateUpdate_.Remove(&c);
  c.lists_ = 0;
}

void Engine::EnableComponent(Component& c) {
  c.live_ = true;
  if (c.started_) JoinPhaseLists(c);
  else startQueue_.push_back({c.order_, Ref<Component>(&c)});
  Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::DisableComponent(Component& c) {
  c.live_ = false;
  LeavePhaseLists(c);
  Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::Destroy(SceneObject* o) {
  if (!o || o->destroyPending_) return;
  o->destroyPending_ = true;
  destroyQueue_.emplace_back(o);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyPending_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroy: the transform of " + c->Owner().Path() + " cannot be destroyed; destroy the object");
    return;
  }
  c->destroyPending_ = true;
  destroyQueue_.emplace_back(c);
}

void Engine::ForgetComponent(Component& c) {
  sequencer_.StopAll(c);
  timers_.Cancel(c);
  c.live_ = false;
  LeavePhaseLists(c);
}

namespace {
void CollectDepthFirst(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (const auto& c : o.Children()) CollectDepthFirst(*c, out);
}
}  // namespace

void Engine::DestroyNow(SceneObject* o) {
  if (o->activeInHierarchy_) DeactivateTree(*o);
  SceneObject::TouchHierarchy();
  std::vector<SceneObject*> all;
  CollectDepthFirst(*o, all);
  for (SceneObject* x : all) {
    Snapshot<Component> components(x->Components());
    for (size_t i = 0; i < components.Size(); ++i)
      if (Component* c = components.Get(i); c && c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  // OnDestroy may have re-parented or added objects: collect again.
  all.clear();
  CollectDepthFirst(*o, all);
  for (SceneObject* x : all) {
    for (const auto& c : x->components_) {
      ForgetComponent(*c);
      c->ReleaseIdentity();
    }
    x->ReleaseIdentity();
  }
  std::unique_ptr<SceneObject> owned;
  if (o->parent_) {
    auto& list = o->parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else if (o->scene_) {
    owned = o->scene_->DetachRoot(o);
  }
  // `owned` frees the whole subtree here.
}

void Engine::DestroyNow(Component* c) {
  SceneObject& o = c->Owner();
  if (c->live_) DisableComponent(*c);
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  ForgetComponent(*c);
  c->ReleaseIdentity();
  auto it = std::find_if(o.components_.begin(), o.components_.end(), [c](const auto& p) { return p.get() == c; });
  if (it != o.components_.end()) o.components_.erase(it);
  ++o.componentsVersion_;
  SceneObject::TouchHierarchy();
}

void Engine::FlushDestroyed() {
  // Callbacks run here may destroy more; go until the queue is empty.
  for (int round = 0; !destroyQueue_.empty() && round < 64; ++round) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : queue) {
      Object* x = r.Get();
      if (!x) continue;  // gone with an ancestor
      if (auto* o = dynamic_cast<SceneObject*>(x)) DestroyNow(o);
      else if (auto* c = dynamic_cast<Component*>(x)) DestroyNow(c);
    }
  }
}

void Engine::TearDownScene(Scene& s) {
  // From here the scene is going: what its objects' disable calls switch
  // on or off is no longer played (see Scene::IsLive).
  s.live_ = false;
  for (auto& sys : systems_) sys->OnSceneUnloading(s);
  std::vector<Ref<SceneObject>> roots;
  for (const auto& r : s.Roots()) roots.emplace_back(r.get());
  // Roots go in their order; held back to front, each leaves the list in
  // constant time.
  std::reverse(s.roots_.begin(), s.roots_.end());
  for (auto& r : roots)
    if (SceneObject* o = r.Get()) DestroyNow(o);
  FlushDestroyed();
}

}  // namespace engine
