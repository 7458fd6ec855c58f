// Plays the robot's body animations for the on-screen buttons and keeps the
// vehicle's speed settings in step with two sliders.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// A forward declaration is enough here because the header only names the type in a return by
// reference.
class CommuteRobotController;

class AnimationHandler : public engine::Component {
  ENGINE_COMPONENT(AnimationHandler, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AnimationHandler>& b);
  engine::Ref<engine::Slider> movementSlider;
  engine::Ref<engine::Slider> turnSlider;
  engine::Ref<engine::Text> movementText;
  engine::Ref<engine::Text> turnText;
  // Start overwrites both speeds with the sliders' values.
  float moveSpeed = 100;
  float turnSpeed = 80;

  void OnEnable() override;
  void Start() override;
  void ChangeMovementSpeed();
  void ChangeTurnSpeed();
  // The four drive buttons differ only in their clip; no direction reaches the controller.
  void Forward() { Drive("Speed"); }
  void Brake() { Drive("Brake"); }
  void Left() { Drive("Left"); }
  void Right() { Drive("Right"); }
  // The arm clips bypass Drive, so they leave the vehicle's kinematic state and speeds as they
  // are.
  void LeftArm() { Play("Left Arm Out Glup"); }
  void RightArm() { Play("Right Arm Out Glup"); }

 private:
  engine::SceneObject& ParentObject() const;
  CommuteRobotController& Controller() const;
  void Drive(const char* clip);
  void Play(const char* clip);
};
