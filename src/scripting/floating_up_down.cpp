/*
 * Computes the height afresh from the start position and the clock each frame, so no error builds
 * up.
 */
#include "scripting/floating_up_down.h"

#include "platform/core/math.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

void FloatingUpDown::Reflect(engine::TypeBuilder<FloatingUpDown>& b) {
  b.Field("amplitude", &FloatingUpDown::amplitude).Field("speed", &FloatingUpDown::speed);
}

void FloatingUpDown::Start() {
  tempPos = GetTransform().LocalPosition();
  tempVal = tempPos.y;
}

void FloatingUpDown::Update() {
  double t = GetEngine().GetTime().TimeSinceStart();
  // Starting from the stored position also resets x and z, overriding other local movement.
  engine::Vec3 p = tempPos;
  p.y = tempVal + amplitude * engine::Sin(float(double(speed) * t));
  GetTransform().SetLocalPosition(p);
}
