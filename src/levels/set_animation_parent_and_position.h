// Stages a character: puts it under a new parent exactly at that parent's
// place and sets one of its animation flags. Its own trigger volume (when
// `checkTrigger` is set) also opens the weighing module on every entry.
#pragma once
#include <string>

#include "platform/anim/animator.h"
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class SetAnimationParentAndPosition : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(SetAnimationParentAndPosition, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SetAnimationParentAndPosition>& b);
  bool setAnimation = true;
  engine::Ref<engine::SceneObject> objectToAnimate;
  engine::Ref<engine::Transform> newPosition;
  std::string animationString;
  bool EnableAnimation = false;
  engine::Ref<engine::Animator> animator;
  bool checkTrigger = false;
  bool enableFadeImage = false;
  std::string triggerObjName;

  void OnTriggerEnter(engine::Collider& other) override;
  void UpdatePositionAndAnimation();
};
