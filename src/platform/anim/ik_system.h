// The inverse-kinematics pass, after the tweens: each active, enabled
// animator clears its goal weights and calls the IK listeners on its object.
#pragma once
#include "platform/core/system.h"
#include "platform/runtime/phase_list.h"

namespace engine {

class Animator;

class IkSystem : public System {
 public:
  explicit IkSystem(Engine& engine) : engine_(engine) {}
  void Add(Animator& a);
  void Remove(Animator& a);
  void OnAnimate() override;

 private:
  Engine& engine_;
  PhaseList animators_;
};

}  // namespace engine
