/*
 * Hands the enable call on as SetActive(true); objectToEnable is followed without a check, so it
 * has to be set.
 */
#include "scripting/enable_object_on_enable.h"

#include "platform/scene/scene_object.h"

void EnableObjectOnEnable::Reflect(engine::TypeBuilder<EnableObjectOnEnable>& b) {
  b.Field("objectToEnable", &EnableObjectOnEnable::objectToEnable);
}

void EnableObjectOnEnable::OnEnable() { objectToEnable->SetActive(true); }
