// A compass of the mini-map: the heading of its target.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class MiniMapCompass : public Component {
  ENGINE_COMPONENT(MiniMapCompass, Component)
 public:
  static void Reflect(TypeBuilder<MiniMapCompass>& b);

  Ref<Transform> target;

  void SetTarget(Transform* t) { target.Reset(t); }
  Transform* GetTarget() const { return target.Get(); }
  // The target's yaw in degrees, [0, 360); 0 without a target.
  float Heading() const;
};

}  // namespace engine
