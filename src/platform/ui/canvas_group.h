// Alpha, interactability and raycast blocking for a whole subtree. Groups
// combine with the groups above them (alpha multiplies, the flags AND)
// up to and including a group that ignores its parents. Disabled groups
// count for nothing.
#pragma once
#include "platform/scene/component.h"
#include "platform/ui/fraction.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup, Component)
 public:
  static void Reflect(TypeBuilder<CanvasGroup>& b);

  Fraction alpha{1};
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void SetAlpha(float a) { alpha = a; }
  void SetInteractable(bool v) { interactable = v; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }

  struct Combined {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The groups on `o` and above it, combined.
  static Combined On(const SceneObject& o);
};

}  // namespace engine
