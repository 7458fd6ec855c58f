// Drives the robot vehicle from the virtual axes: "Vertical" is throttle
// (reverse at half strength) and "Horizontal" steering. Each physics step
// both are smoothed towards 0, so a released pedal lets the vehicle coast
// down, and the body's velocity and turning rate are set outright (a bump
// never leaves it spinning); a steady downward impulse keeps it on the road.
#pragma once
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class CommuteRobotController : public engine::Component {
  ENGINE_COMPONENT(CommuteRobotController, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CommuteRobotController>& b);

  float speed = 0;          // body speed = speed x throttle x step length
  float rotationSpeed = 0;  // yaw rate = rotationSpeed / 10 x steering x step length
  float lerpTime = 0;       // smoothing rate of both axes, per second
  float downForce = 50;     // downward impulse per second of physics time
  engine::Ref<engine::Text> speedT;
  engine::Ref<engine::Text> rotationT;
  engine::Ref<engine::Rigidbody> rb;
  float moveHorizontal = 0;
  float moveVertical = 0;
  float hInput = 0;  // the smoothed inputs after each step, for other components
  float vInput = 0;
  bool canStopRigidbody = false;
  float m_Speed = 12;  // written by AnimationHandler; movement does not use them
  float m_TurnSpeed = 180;

  void Start() override;
  void FixedUpdate() override;

  void SetMoveSpeed(engine::Slider* slider);
  void SetRotationSpeed(engine::Slider* slider);
  void StopRigidbody(bool stop) { canStopRigidbody = stop; }

  float GetVertical() const { return moveVertical; }
  // The throttle rule: forward as is, reverse halved, 0 leaves it as it was.
  void SetVertical(float value) { moveVertical = Throttle(moveVertical, value); }
  float M_MovementInputValue() const { return movementInputValue_; }
  void SetM_MovementInputValue(float v) { movementInputValue_ = v; }
  float M_TurnInputValue() const { return turnInputValue_; }
  void SetM_TurnInputValue(float v) { turnInputValue_ = v; }

  static float Throttle(float previous, float value) {
    if (value > 0) return value;
    if (value < 0) return value * 0.5f;
    return previous;
  }

 private:
  float movementInputValue_ = 0;
  float turnInputValue_ = 0;
};
