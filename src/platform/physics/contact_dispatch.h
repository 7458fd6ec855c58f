// Finds and calls the contact listeners of an object: its active, enabled
// components implementing `L`, collected before the first call so a
// callback that adds or removes components does not disturb the pass.
#pragma once
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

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
