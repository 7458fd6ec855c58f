// A state behaviour that raises one event when its animator enters the
// state named by `state` and another when it leaves it.
#pragma once
#include "platform/anim/state_machine_behaviour.h"
#include "platform/reflect/event.h"

class AnimationEventSMB : public engine::StateMachineBehaviour {
  ENGINE_COMPONENT(AnimationEventSMB, engine::StateMachineBehaviour)
 public:
  static void Reflect(engine::TypeBuilder<AnimationEventSMB>& b);
  engine::Event animationEventOnEnter;
  engine::Event animationEventOnExit;
  void OnStateEnter() override;
  void OnStateExit() override;
};
