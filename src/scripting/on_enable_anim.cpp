/*
 * OnEnable resets the first child's scale and stops the animator, which it requires; OnDisable
 * switches the animator off too, but accepts an object without one.
 */
#include "scripting/on_enable_anim.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

void OnEnableAnim::Reflect(engine::TypeBuilder<OnEnableAnim>&) {}

void OnEnableAnim::OnEnable() {
  engine::Log::Info(" enabled");
  // The child is used without a check, so the object needs at least one.
  Owner().Child(0)->GetTransform().SetLocalScale({1, 1, 1});
  Owner().Require<engine::Animator>().SetEnabled(false);
}

void OnEnableAnim::OnDisable() {
  if (auto* anim = GetComponent<engine::Animator>()) anim->SetEnabled(false);
}
