// Holds a character's hands at goals while the blood-pressure cuff is
// handled: the right hand first, then the left; a clear flag lets go of
// both hands, so the left flag decides in the end.
#pragma once
#include "platform/anim/animator.h"
#include "platform/anim/animator_ik.h"
#include "platform/reflect/builder.h"

class BPIK : public engine::Component, public engine::AnimatorIkListener {
  ENGINE_COMPONENT(BPIK, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BPIK>& b);
  engine::Ref<engine::Transform> leftHand;
  engine::Ref<engine::Transform> rightHand;
  bool onOkL = false;
  bool onOkR = false;
  engine::Ref<engine::Animator> m_Animator;
  void Start() override;
  void OnAnimatorIK(int layer) override;
  void Ischeck(bool check);
};
