// The guidance arrow: once given its target it turns every frame to point
// at the parking spot, and goes away as soon as the level is complete.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"

class LookAtParkingArrow : public engine::Component {
  ENGINE_COMPONENT(LookAtParkingArrow, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LookAtParkingArrow>& b);

  void SetTarget();
  engine::Transform* ArrowTarget() const { return arrowTarget.Get(); }
  // Setting the target starts a further pointing sequence.
  void SetArrowTarget(engine::Transform* target);

 private:
  engine::Ref<engine::Transform> arrowTarget;
  engine::Sequence Point();
};
