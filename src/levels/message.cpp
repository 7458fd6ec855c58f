/*
 * Clears the animator's FadeIn flag and leaves switching the object off to a delayed call, so the
 * animation has time to play before the box vanishes.
 */
#include "levels/message.h"

#include "platform/anim/animator.h"
#include "platform/scene/scene_object.h"

void Message::Reflect(engine::TypeBuilder<Message>& b) {
  b.Handler("FadeOutAndDisableMessage", &Message::FadeOutAndDisableMessage)
      .Timed("DisableMessage", &Message::DisableMessage);
}

void Message::FadeOutAndDisableMessage() {
  Owner().Require<engine::Animator>().SetBool("FadeIn", false);
  Invoke("DisableMessage", 2);
}

void Message::DisableMessage() { Owner().SetActive(false); }
