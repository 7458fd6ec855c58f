/*
 * Recomputes the pointer's ray through the camera on every Update and stores it, without casting
 * it against anything.
 */
#include "vehicle/ray_cast.h"

#include "platform/runtime/engine.h"

using namespace engine;

void RayCast::Reflect(TypeBuilder<RayCast>& b) {
  b.Field("portalCamera", &RayCast::portalCamera)
      .Field("nameOfHitObject", &RayCast::nameOfHitObject)
      .Field("rayDistance", &RayCast::rayDistance);
}

void RayCast::Update() { ray = portalCamera->ScreenPointToRay(GetEngine().GetInput().PointerPosition()); }
