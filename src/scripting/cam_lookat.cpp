/*
 * Re-aims its object at `Target`, which must be set, on each Update.
 */
#include "scripting/cam_lookat.h"

void CamLookat::Reflect(engine::TypeBuilder<CamLookat>& b) { b.Field("Target", &CamLookat::Target); }

void CamLookat::Update() { GetTransform().LookAt(Target->Position()); }
