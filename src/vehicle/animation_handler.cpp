/*
 * Passes two slider settings to the parent vehicle's controller and plays clips on this object.
 * Start reads the sliders and subscribes to them, so moveSpeed and turnSpeed follow later changes;
 * Drive then copies both into the controller's m_Speed and m_TurnSpeed. The controller and the
 * rigid body are looked up on the parent at each use, while the Animation must be on this object
 * itself.
 */
#include "vehicle/animation_handler.h"

#include "platform/anim/animation.h"
#include "platform/core/float_text.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "vehicle/commute_robot_controller.h"

using namespace engine;

void AnimationHandler::Reflect(TypeBuilder<AnimationHandler>& b) {
  b.Field("movementSlider", &AnimationHandler::movementSlider)
      .Field("turnSlider", &AnimationHandler::turnSlider)
      .Field("movementText", &AnimationHandler::movementText)
      .Field("turnText", &AnimationHandler::turnText)
      .Field("moveSpeed", &AnimationHandler::moveSpeed)
      .Field("turnSpeed", &AnimationHandler::turnSpeed)
      .Handler("ChangeMovementSpeed", &AnimationHandler::ChangeMovementSpeed)
      .Handler("ChangeTurnSpeed", &AnimationHandler::ChangeTurnSpeed)
      .Handler("Forward", &AnimationHandler::Forward)
      .Handler("Brake", &AnimationHandler::Brake)
      .Handler("Left", &AnimationHandler::Left)
      .Handler("Right", &AnimationHandler::Right)
      .Handler("LeftArm", &AnimationHandler::LeftArm)
      .Handler("RightArm", &AnimationHandler::RightArm);
}

// Throws when this object has no parent, so callers use the result without a test.
SceneObject& AnimationHandler::ParentObject() const {
  Transform* parent = GetTransform().Parent();
  if (!parent) throw MissingReference("AnimationHandler on " + Owner().Name() + " has no parent vehicle");
  return parent->Owner();
}

CommuteRobotController& AnimationHandler::Controller() const {
  return ParentObject().Require<CommuteRobotController>();
}

// Zeroes the pair on each enabling, replacing the controller's defaults of 12 and 180 until Drive
// writes the slider values.
void AnimationHandler::OnEnable() {
  CommuteRobotController& c = Controller();
  c.m_Speed = 0;
  c.m_TurnSpeed = 0;
}

// Copies the values without touching the labels, whose text is written once a slider changes.
void AnimationHandler::Start() {
  moveSpeed = movementSlider->Value();
  turnSpeed = turnSlider->Value();
  // The listeners test this reference before each call, as a slider can fire after the component
  // is gone.
  Ref<AnimationHandler> self(this);
  movementSlider->onValueChanged.AddListener([self](float) {
    if (self) self->ChangeMovementSpeed();
  });
  turnSlider->onValueChanged.AddListener([self](float) {
    if (self) self->ChangeTurnSpeed();
  });
}

void AnimationHandler::ChangeMovementSpeed() {
  moveSpeed = movementSlider->Value();
  movementText->SetText(engine::ShortestFloatText(moveSpeed));
}

void AnimationHandler::ChangeTurnSpeed() {
  turnSpeed = turnSlider->Value();
  turnText->SetText(engine::ShortestFloatText(turnSpeed));
}

void AnimationHandler::Drive(const char* clip) {
  SceneObject& parent = ParentObject();
  parent.Require<Rigidbody>().SetKinematic(false);
  CommuteRobotController& c = parent.Require<CommuteRobotController>();
  c.m_Speed = moveSpeed;
  c.m_TurnSpeed = turnSpeed;
  Play(clip);
}

void AnimationHandler::Play(const char* clip) { Owner().Require<Animation>().Play(clip); }
