/*
 * Exposes a group's settings to reflection and folds the enabled groups from an object upwards
 * into one result.
 */
#include "platform/ui/canvas_group.h"

#include "platform/reflect/builder.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& b) {
  b.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
      .Handler("SetAlpha", &CanvasGroup::SetAlpha)
      .Handler("SetInteractable", &CanvasGroup::SetInteractable)
      .Handler("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

CanvasGroup::Combined CanvasGroup::On(const SceneObject& o) {
  Combined r;
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    bool stop = false;
    for (const auto& c : p->Components()) {
      auto* g = ComponentAs<CanvasGroup>(c.get());
      if (!g || !g->Enabled()) continue;
      // Alphas multiply, so 0.5 under a parent's 0.5 gives 0.25.
      r.alpha *= g->alpha;
      r.interactable = r.interactable && g->interactable;
      r.blocksRaycasts = r.blocksRaycasts && g->blocksRaycasts;
      // The walk stops only after the whole object is read, so its other groups count whatever the
      // component order.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return r;
}

}  // namespace engine
