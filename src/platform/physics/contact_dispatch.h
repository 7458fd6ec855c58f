// Finds and calls the contact listeners of an object: its active, enabled
// components implementing `L`, collected before the first call so a
// callback that adds or removes components does not disturb the pass.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/physics/contact_callbacks.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace engine {

template <class L>
using ListenerList = std::vector<std::pair<Ref<Component>, L*>>;

// Whether components of this exact type implement L, learned once per type
// so objects without listeners cost no casts.
template <class L>
bool IsListenerType(const Component& c) {
  static std::vector<std::pair<const std::type_info*, bool>> known;
  const std::type_info* t = &typeid(c);
  for (const auto& [type, yes] : known)
    if (type == t) return yes;
  bool yes = dynamic_cast<const L*>(&c) != nullptr;
  known.emplace_back(t, yes);
  return yes;
}

template <class L>
void CollectListeners(SceneObject* o, ListenerList<L>& out) {
  if (!o) return;
  for (const auto& c : o->Components())
    if (IsListenerType<L>(*c)) out.emplace_back(c.get(), dynamic_cast<L*>(c.get()));
}

// One bit per callback: trigger enter, stay, exit, then collision enter,
// stay, exit.
inline uint8_t CallbackBit(bool trigger, ContactPhase phase) { return uint8_t(1u << ((trigger ? 0 : 3) + int(phase))); }

// The callbacks a listener component handles, as registered with its type;
// a component of a class the registry does not know exactly (derived from a
// registered one without its own registration) is called for all of them.
template <class L>
uint8_t HandledCallbacks(const Component& c) {
  const TypeInfo& t = c.GetType();
  if (!t.cppType || *t.cppType != typeid(c)) return kAllContactCallbacks;
  if constexpr (std::is_same_v<L, ContactListener2D>) return t.contacts2D;
  else return t.contacts3D;
}

// The listeners of one collider (its object's, then its body's object's),
// with the callbacks each handles, kept until either object's components
// change or the collider's body does.
template <class L>
struct ListenerSet {
  struct Entry {
    Ref<Component> ref;
    L* listener;
    uint8_t handles;
  };
  std::vector<Entry> entries;
  uint8_t handles = 0;  // any entry's
};

template <class L>
class ListenerCache {
 public:
  // The set for a collider on `self` driven by a body on `bodyOwner` (or
  // none); `epoch` counts changes of the world's bodies.
  const std::shared_ptr<const ListenerSet<L>>& Get(const SceneObject& self, const SceneObject* bodyOwner,
                                                   uint64_t epoch) {
    Refresh(self, bodyOwner, epoch);
    return set_;
  }
  // Which callbacks anyone in the set handles, without touching the set.
  uint8_t Handles(const SceneObject& self, const SceneObject* bodyOwner, uint64_t epoch) {
    Refresh(self, bodyOwner, epoch);
    return handles_;
  }
  static std::shared_ptr<const ListenerSet<L>> Build(const SceneObject& self, const SceneObject* bodyOwner);

 private:
  void Refresh(const SceneObject& self, const SceneObject* bodyOwner, uint64_t epoch) {
    if (!set_ || epoch_ != epoch || bodyOwner_ != bodyOwner || selfVersion_ != self.ComponentsVersion() ||
        (bodyOwner && bodyVersion_ != bodyOwner->ComponentsVersion())) {
      set_ = Build(self, bodyOwner);
      epoch_ = epoch;
      bodyOwner_ = bodyOwner;
      selfVersion_ = self.ComponentsVersion();
      bodyVersion_ = bodyOwner ? bodyOwner->ComponentsVersion() : 0;
      handles_ = set_->handles;
    }
  }

  std::shared_ptr<const ListenerSet<L>> set_;
  uint64_t epoch_ = 0;
  const SceneObject* bodyOwner_ = nullptr;
  uint32_t selfVersion_ = 0, bodyVersion_ = 0;
  uint8_t handles_ = 0;
};

template <class L>
std::shared_ptr<const ListenerSet<L>> ListenerCache<L>::Build(const SceneObject& self, const SceneObject* bodyOwner) {
  auto set = std::make_shared<ListenerSet<L>>();
  for (const SceneObject* o : {&self, bodyOwner != &self ? bodyOwner : nullptr}) {
    if (!o) continue;
    for (const auto& c : o->Components())
      if (L* l = dynamic_cast<L*>(c.get())) {
        uint8_t h = HandledCallbacks<L>(*c);
        set->entries.push_back({Ref<Component>(c.get()), l, h});
        set->handles |= h;
      }
  }
  return set;
}

// Calls the active, enabled listeners of `set` that handle `bit`.
template <class L, class Fn>
void CallListeners(Engine& engine, const ListenerSet<L>& set, uint8_t bit, std::string_view callback, Fn&& fn) {
  for (const auto& e : set.entries) {
    if (!(e.handles & bit)) continue;
    Component* c = e.ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    L* l = e.listener;
    engine.Guard(c, callback, [&] { fn(*l); });
  }
}

template <class L, class Fn>
void CallListeners(Engine& engine, const ListenerList<L>& listeners, std::string_view callback, Fn&& fn) {
  for (const auto& [ref, listener] : listeners) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    L* l = listener;
    engine.Guard(c, callback, [&] { fn(*l); });
  }
}

}  // namespace engine
