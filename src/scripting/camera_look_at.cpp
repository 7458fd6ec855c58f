/*
 * Re-aims its object at `target`, which must be set, on each Update.
 */
#include "scripting/camera_look_at.h"

void CameraLookAt::Reflect(engine::TypeBuilder<CameraLookAt>& b) { b.Field("target", &CameraLookAt::target); }

void CameraLookAt::Update() { GetTransform().LookAt(target->Position()); }
