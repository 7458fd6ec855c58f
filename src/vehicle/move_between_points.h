// Shuttles an object from where it started to a target: every
// `waitInterval` seconds (the first after `invokeRate`) it goes back to the
// start and tweens to the target over `moveSpeed` seconds.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"

class MoveBetweenPoints : public engine::Component {
  ENGINE_COMPONENT(MoveBetweenPoints, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MoveBetweenPoints>& b);
  engine::Ref<engine::Transform> targetTransform;
  float moveSpeed = 2;
  float invokeRate = 2;
  float waitInterval = 1;

  void Start() override;
  void MoveBetweenPointsMethod();

 private:
  engine::Vec3 start_, target_;
};
