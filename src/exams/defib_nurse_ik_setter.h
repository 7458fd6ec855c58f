// The nurse's own kind of hand setter: the same hands-at-targets behaviour.
#pragma once
#include "exams/ik_setter_script.h"

class DefibNurseIKSetter : public IKSetterScript {
  ENGINE_COMPONENT(DefibNurseIKSetter, IKSetterScript)
 public:
  static void Reflect(engine::TypeBuilder<DefibNurseIKSetter>&) {}
};
