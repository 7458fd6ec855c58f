/*
 * Swaps a Pedestrian that enters the trigger for a copy of `explodeFX` at its position, unrotated.
 */
#include "scripting/destroyer.h"

#include "platform/packages/pedestrian.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

void Destroyer::Reflect(engine::TypeBuilder<Destroyer>& b) { b.Field("explodeFX", &Destroyer::explodeFX); }

void Destroyer::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& walker = other.Owner();
  if (!walker.GetComponent<engine::Pedestrian>()) return;
  engine::SceneObject* fx = GetEngine().Instantiate(*explodeFX);
  // The walker's position is read here, before the walker is handed to Destroy.
  fx->GetTransform().SetPositionAndRotation(walker.GetTransform().Position(), engine::Quat{});
  GetEngine().Destroy(&walker);
}
