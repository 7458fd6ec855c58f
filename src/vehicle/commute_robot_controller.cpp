/*
 * Turns the two input axes into a velocity and a turning rate for the rigid body at each physics
 * step. Start caches the body, and FixedUpdate reads the axes, smooths them, publishes them in
 * vInput and hInput and then writes to the body. The slider handlers change speed and
 * rotationSpeed, which the next step picks up, and show the new value in their labels.
 */
#include "vehicle/commute_robot_controller.h"

#include <algorithm>

#include "platform/core/float_text.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void CommuteRobotController::Reflect(TypeBuilder<CommuteRobotController>& b) {
  b.Field("speed", &CommuteRobotController::speed)
      .Field("rotationSpeed", &CommuteRobotController::rotationSpeed)
      .Field("lerpTime", &CommuteRobotController::lerpTime)
      .Field("downForce", &CommuteRobotController::downForce)
      .Field("speedT", &CommuteRobotController::speedT)
      .Field("rotationT", &CommuteRobotController::rotationT)
      .Field("m_Speed", &CommuteRobotController::m_Speed)
      .Field("m_TurnSpeed", &CommuteRobotController::m_TurnSpeed)
      .Handler("SetMoveSpeed", &CommuteRobotController::SetMoveSpeed)
      .Handler("SetRotationSpeed", &CommuteRobotController::SetRotationSpeed)
      .Handler("StopRigidbody", &CommuteRobotController::StopRigidbody);
}

// FixedUpdate uses this without a test, so the Rigidbody has to be on the same object.
void CommuteRobotController::Start() { rb = GetComponent<Rigidbody>(); }

namespace {
// a x (1 - t), t clamped to [0, 1].
float LerpToZero(float a, float t) { return a * (1 - std::clamp(t, 0.0f, 1.0f)); }
}  // namespace

void CommuteRobotController::FixedUpdate() {
  const Input& input = GetEngine().GetInput();
  const float dt = GetEngine().GetTime().FixedDeltaTime();
  moveHorizontal = input.GetAxis("Horizontal");
  // An axis reading 0 keeps the last throttle, which is what lets the vehicle coast. With lerpTime
  // * dt at 0.1, a held 1 gives 0.9 in every step and, once released, falls to 0.81 and then
  // 0.729.
  moveVertical = Throttle(moveVertical, input.GetAxis("Vertical"));
  // Smoothing goes through the throttle rule again, so a reverse throttle is
  // halved once more in every step.
  moveVertical = Throttle(moveVertical, LerpToZero(moveVertical, lerpTime * dt));
  // Steering is read afresh each step, so this only scales it (1 becomes 0.9 at a factor of 0.1);
  // an axis at 0 gives exactly 0, which the test below relies on.
  moveHorizontal = LerpToZero(moveHorizontal, lerpTime * dt);
  vInput = moveVertical;
  hInput = moveHorizontal;

  Rigidbody& body = *rb;
  const Transform& t = GetTransform();
  body.AddForce(t.Up() * (-downForce * dt), ForceMode::Impulse);
  body.velocity = t.Forward() * (moveVertical * speed * dt);
  if (moveHorizontal == 0) {
    body.angularVelocity = Vec3{};
  } else {
    body.angularVelocity = t.Up() * (moveHorizontal * (rotationSpeed / 10) * dt);
  }
}

void CommuteRobotController::SetMoveSpeed(Slider* slider) {
  speed = slider->Value();
  speedT->SetText(engine::ShortestFloatText(speed));
}

void CommuteRobotController::SetRotationSpeed(Slider* slider) {
  rotationSpeed = slider->Value();
  rotationT->SetText(engine::ShortestFloatText(rotationSpeed));
}
