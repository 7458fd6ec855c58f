/*
 * Records both end points at start, then repeatedly resets the object and tweens it to the target.
 * Because the positions are copied once, moving the target afterwards does not change the path.
 */
#include "vehicle/move_between_points.h"

#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

using namespace engine;

void MoveBetweenPoints::Reflect(TypeBuilder<MoveBetweenPoints>& b) {
  b.Field("targetTransform", &MoveBetweenPoints::targetTransform)
      .Field("moveSpeed", &MoveBetweenPoints::moveSpeed)
      .Field("invokeRate", &MoveBetweenPoints::invokeRate)
      .Field("waitInterval", &MoveBetweenPoints::waitInterval)
      .Timed("MoveBetweenPointsMethod", &MoveBetweenPoints::MoveBetweenPointsMethod);
}

void MoveBetweenPoints::Start() {
  start_ = GetTransform().Position();
  target_ = targetTransform->Position();
  InvokeRepeating("MoveBetweenPointsMethod", invokeRate, waitInterval);
}

void MoveBetweenPoints::MoveBetweenPointsMethod() {
  Transform& t = GetTransform();
  if (t.Position() != start_) t.SetPosition(start_);
  // moveSpeed is passed as the tween's duration, so a larger value makes the object travel more
  // slowly.
  GetEngine().GetSystem<Tweens>()->Move(t, target_, moveSpeed);
}
