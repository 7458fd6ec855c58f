// Turns its object so that its forward axis points at a target, easing
// toward it in scaled time (late update, after the target has moved).
// Without a target the object keeps its rotation.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class LookAtFollower : public Component {
  ENGINE_COMPONENT(LookAtFollower, Component)
 public:
  static void Reflect(TypeBuilder<LookAtFollower>& b);

  Ref<Transform> target;
  // How quickly it turns, per second: each frame closes 1 - e^(-damping dt)
  // of the remaining angle. 0 or below: it faces the target at once.
  float damping = 6;

  void SetTarget(Transform* t) { target.Reset(t); }
  void ClearTarget() { target.Reset(); }
  Transform* GetTarget() const { return target.Get(); }

  void LateUpdate() override;
};

}  // namespace engine
