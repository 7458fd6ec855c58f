/*
 * Adds an upward force that does not grow with the body's mass: Buoyancy 1.2 under gravity -9.81
 * gives about 11.8, enough to lift mass 1 but not mass 2.
 */
#include "marine/swimmer.h"

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void Swimmer::Reflect(TypeBuilder<Swimmer>& b) {
  b.Field("IsInWater", &Swimmer::IsInWater).Field("Buoyancy", &Swimmer::Buoyancy);
}

void Swimmer::Start() { rb = GetComponent<Rigidbody>(); }

void Swimmer::FixedUpdate() {
  if (!IsInWater) return;
  // Gravity points down, so the force points up.
  rb->AddForce({0, -Buoyancy * Physics::Gravity().y, 0}, ForceMode::Force);
}
