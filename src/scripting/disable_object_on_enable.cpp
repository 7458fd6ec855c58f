/*
 * Hands the enable call on as SetActive(false); objectToDisable is followed without a check, so it
 * has to be set.
 */
#include "scripting/disable_object_on_enable.h"

#include "platform/scene/scene_object.h"

void DisableObjectOnEnable::Reflect(engine::TypeBuilder<DisableObjectOnEnable>& b) {
  b.Field("objectToDisable", &DisableObjectOnEnable::objectToDisable);
}

void DisableObjectOnEnable::OnEnable() { objectToDisable->SetActive(false); }
