// Holds both hands of a character at two goals while `lE` is set.
#pragma once
#include "platform/anim/animator.h"
#include "platform/anim/animator_ik.h"
#include "platform/reflect/builder.h"

class CustomAnimatorIK : public engine::Component, public engine::AnimatorIkListener {
  ENGINE_COMPONENT(CustomAnimatorIK, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CustomAnimatorIK>& b);
  engine::Ref<engine::Transform> leftHandPosition;
  engine::Ref<engine::Transform> rightHandPosition;
  bool lE = false;
  engine::Ref<engine::Animator> anim;
  void Start() override;
  void OnAnimatorIK(int layer) override;
};
