/*
 * Finds the tagged vehicle once, at start, and gives the map its object and the compass its
 * transform. The vehicle must exist by then, or Start throws; one that appears later is not picked
 * up.
 */
#include "vehicle/mini_map_current_car_target.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void MiniMapCurrentCarTarget::Reflect(TypeBuilder<MiniMapCurrentCarTarget>& b) {
  b.Field("bl_minimap", &MiniMapCurrentCarTarget::bl_minimap)
      .Field("bl_mmcompass", &MiniMapCurrentCarTarget::bl_mmcompass);
}

void MiniMapCurrentCarTarget::Start() {
  currentCar = GetEngine().FindWithTag("Ship");
  if (!currentCar) throw MissingReference("MiniMapCurrentCarTarget: no object tagged Ship");
  bl_minimap->SetTarget(currentCar.Get());
  bl_mmcompass->SetTarget(&currentCar->GetTransform());
}
