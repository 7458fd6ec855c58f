/*
 * Contact with an object tagged "road" drives both the animation and the sound: stay callbacks
 * start them and the exit callback stops them.
 */
#include "clinic/brushes_animation.h"

#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

using namespace engine;

void BrushesAnimation::Reflect(TypeBuilder<BrushesAnimation>& b) {
  b.Field("CleaningSound", &BrushesAnimation::CleaningSound);
}

void BrushesAnimation::OnTriggerStay(Collider& other) {
  if (!other.Owner().CompareTag("road")) return;
  Owner().Require<Animation>().Play();
  CleaningSound->SetActive(true);
}

void BrushesAnimation::OnTriggerExit(Collider& other) {
  // Leaving some other collider must not silence brushes that are still on the road.
  if (!other.Owner().CompareTag("road")) return;
  Owner().Require<Animation>().Stop();
  CleaningSound->SetActive(false);
  Log::Info("stop");
}
