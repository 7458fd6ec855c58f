/*
 * Registers a handler named `AnimTirggerT`, spelled exactly so, that forwards calls to `Trigger`.
 */
#include "scripting/anim_trigger.h"

void AnimTrigger::Reflect(engine::TypeBuilder<AnimTrigger>& b) {
  b.Field("Trigger", &AnimTrigger::Trigger).Handler("AnimTirggerT", &AnimTrigger::AnimTirggerT);
}

void AnimTrigger::AnimTirggerT() { Trigger.Invoke(); }
