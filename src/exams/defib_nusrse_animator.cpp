/*
 * Sets an animator flag on request and clears it again shortly afterwards by a delayed call.
 */
#include "exams/defib_nusrse_animator.h"

#include "platform/scene/scene_object.h"

using namespace engine;

void DefibNusrseAnimator::Reflect(TypeBuilder<DefibNusrseAnimator>& b) {
  b.Handler("CanDefib", &DefibNusrseAnimator::CanDefib).Handler("DisableDefibOn", &DefibNusrseAnimator::DisableDefibOn);
}

void DefibNusrseAnimator::Start() { animator.Reset(Owner().GetComponent<Animator>()); }

void DefibNusrseAnimator::CanDefib(bool value) {
  animator->SetBool("canDefib", value);
  // The clearing is scheduled for either value, so a true lasts about 0.1 seconds without the
  // caller resetting it.
  Invoke("DisableDefibOn", kPulseSeconds);
}

void DefibNusrseAnimator::DisableDefibOn() { animator->SetBool("canDefib", false); }
