/*
 * Rolls a wheel by the distance its object has moved, and switches the trails by input strength.
 * Update compares positions from frame to frame through last_, which Start sets first.
 * RotateWheels is a separate, input-driven way to turn the same wheel.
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
      .Field("wheelRadius", &WheelBehaviour::wheelRadius)
      .Handler("RotateWheels", &WheelBehaviour::RotateWheels)
      .Handler("EmitTrail", &WheelBehaviour::EmitTrail);
}

void WheelBehaviour::Start() { last_ = GetTransform().Position(); }

void WheelBehaviour::Update() {
  const Transform& t = GetTransform();
  const Vec3 now = t.Position();
  // Signed distance along the forward axis: reversing rolls the wheel back, and sideways sliding
  // adds nothing.
  const float travelled = Vec3::Dot(now - last_, t.Forward());
  // Stored before the early return, so skipped movement is not added to a later frame.
  last_ = now;
  if (wheelRadius <= 0 || travelled == 0 || !Wheel) return;
  constexpr float kDegreesPerRadian = 57.29578f;
  // Arc length over radius is the angle in radians: 0.5 travelled on a radius of 0.25 gives 2,
  // about 114.6 degrees.
  Wheel->GetTransform().Rotate({travelled / wheelRadius * kDegreesPerRadian, 0, 0});
}

void WheelBehaviour::RotateWheels(float inputVal) {
  Wheel->GetTransform().Rotate({rotationSpeed * inputVal, 0, 0});
  EmitTrail(inputVal);
}

void WheelBehaviour::EmitTrail(float input) {
  const bool full = std::fabs(input) >= 0.99f;
  // Trails are touched only when the state flips, so repeated calls at full input cost nothing
  // more.
  if (full == trailEnabled) return;
  for (auto& trail : WheelTrails) trail->SetActive(full);
  trailEnabled = full;
}
