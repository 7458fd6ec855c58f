// Holds a character's hands at two target objects while its animation
// plays, in every inverse-kinematics pass of its animation controller.
#pragma once
#include "platform/anim/animator.h"
#include "platform/anim/animator_ik.h"
#include "platform/reflect/builder.h"

class IKSetterScript : public engine::Component, public engine::AnimatorIkListener {
  ENGINE_COMPONENT(IKSetterScript, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IKSetterScript>& b);
  engine::Ref<engine::SceneObject> leftHandPosition;
  engine::Ref<engine::SceneObject> rightHandPostiion;
  engine::Ref<engine::Animator> m_Animator;  // on its own object, fetched at start

  void Start() override;
  void OnAnimatorIK(int layer) override;
};
