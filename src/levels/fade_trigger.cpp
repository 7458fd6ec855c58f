/*
 * Binds both handlers by name for scene data; they are independent, so firing the event does not
 * switch the object off.
 */
#include "levels/fade_trigger.h"

#include "platform/scene/scene_object.h"

void FadeTrigger::Reflect(engine::TypeBuilder<FadeTrigger>& b) {
  b.Field("AnimTrigger", &FadeTrigger::AnimTrigger)
      .Handler("AnimationTrigger", &FadeTrigger::AnimationTrigger)
      .Handler("DisableAnimObj", &FadeTrigger::DisableAnimObj);
}

void FadeTrigger::AnimationTrigger() { AnimTrigger.Invoke(); }

void FadeTrigger::DisableAnimObj() { Owner().SetActive(false); }
