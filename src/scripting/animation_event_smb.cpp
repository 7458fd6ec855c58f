/*
 * Forwards the enter and exit callbacks of an animator state to two separate reflected events,
 * keeping no state between them.
 */
#include "scripting/animation_event_smb.h"

void AnimationEventSMB::Reflect(engine::TypeBuilder<AnimationEventSMB>& b) {
  b.Field("animationEventOnEnter", &AnimationEventSMB::animationEventOnEnter)
      .Field("animationEventOnExit", &AnimationEventSMB::animationEventOnExit);
}

void AnimationEventSMB::OnStateEnter() { animationEventOnEnter.Invoke(); }
void AnimationEventSMB::OnStateExit() { animationEventOnExit.Invoke(); }
