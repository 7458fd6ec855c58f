/*
 * Looks for a Swimmer on the object that owns the collider and sets or clears its IsInWater, which
 * Swimmer::FixedUpdate reads on each physics step.
 */
#include "marine/liquid.h"

#include "marine/swimmer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void Liquid::OnTriggerEnter(Collider& other) {
  if (Swimmer* s = other.Owner().GetComponent<Swimmer>()) s->IsInWater = true;
}

void Liquid::OnTriggerExit(Collider& other) {
  if (Swimmer* s = other.Owner().GetComponent<Swimmer>()) s->IsInWater = false;
}
