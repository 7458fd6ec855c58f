/*
 * Turns the wheel by the input on each call and hands the same input on to EmitTrail.
 */
#include "vehicle/wheel_behaviour.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void WheelBehaviour::Reflect(TypeBuilder<WheelBehaviour>& b) {
  b.Field("Wheel", &WheelBehaviour::Wheel)
      .Field("rotationSpeed", &WheelBehaviour::rotationSpeed)
      .Field("WheelTrails", &WheelBehaviour::WheelTrails)
      .Handler("RotateWheels", &WheelBehaviour::RotateWheels)
      .Handler("EmitTrail", &WheelBehaviour::EmitTrail);
}

void WheelBehaviour::RotateWheels(float inputVal) {
  Wheel->GetTransform().Rotate({rotationSpeed * inputVal, 0, 0});
  EmitTrail(inputVal);
}

void WheelBehaviour::EmitTrail(float input) {
  // The absolute value makes full reverse count as full: -1 gives true, 0.98 gives false.
  const bool full = std::fabs(input) >= 0.99f;
  // The flag starts false, so trails need to start inactive to agree with it.
  if (full == trailEnabled) return;
  for (auto& trail : WheelTrails) trail->SetActive(full);
  trailEnabled = full;
}
