/*
 * Casts a ray from the camera through the pointer on each Update and logs the name of the object
 * whose collider it meets.
 */
#include "vehicle/ray_cast_screen_to_world_camera.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void RayCastScreenToWorldCamera::Reflect(TypeBuilder<RayCastScreenToWorldCamera>& b) {
  b.Field("camera", &RayCastScreenToWorldCamera::camera).Field("rayDistance", &RayCastScreenToWorldCamera::rayDistance);
}

void RayCastScreenToWorldCamera::Update() {
  RaycastHit hit;
  // The collider is tested besides the result, because its owner is read next.
  if (Physics::Raycast(camera->ScreenPointToRay(GetEngine().GetInput().PointerPosition()), hit) && hit.collider) {
    Log::Info(hit.collider->Owner().Name());
  }
}
