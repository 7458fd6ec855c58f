// Calls one contact callback on the listeners of an object: the active,
// enabled components implementing `L`, found before the first call so a
// callback that adds or removes components does not disturb the pass.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"

namespace engine {

template <class L, class Fn>
void DeliverToListeners(Engine& engine, SceneObject* o, std::string_view callback, Fn&& fn) {
  if (!o) return;
  std::vector<std::pair<Ref<Component>, L*>> targets;
  for (const auto& c : o->Components())
    if (auto* l = dynamic_cast<L*>(c.get())) targets.emplace_back(c.get(), l);
  for (auto& [ref, listener] : targets) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    L* l = listener;
    engine.Guard(c, callback, [&] { fn(*l); });
  }
}

}  // namespace engine
