/*
 * Hands the disable call on to the referenced object as SetActive(false); a reference that yields
 * null is passed over.
 */
#include "scripting/disable_object_on_disable.h"

#include "platform/scene/scene_object.h"

void DisableObjectOnDisable::Reflect(engine::TypeBuilder<DisableObjectOnDisable>& b) {
  b.Field("objectToDisable", &DisableObjectOnDisable::objectToDisable);
}

void DisableObjectOnDisable::OnDisable() {
  if (engine::SceneObject* o = objectToDisable.Get()) o->SetActive(false);
}
