/*
 * Names the component types of the vehicle code to the engine's reflection in a single call. Each
 * one is passed to TypeOf, whose result is dropped, so the call matters only for its effect on the
 * type system. The headers are included because TypeOf is instantiated with the full class.
 */
#include "vehicle/register_vehicle.h"

#include "platform/reflect/builder.h"
#include "vehicle/activities.h"
#include "vehicle/animation_handler.h"
#include "vehicle/commute_robot_controller.h"
#include "vehicle/custom_minimap_icon.h"
#include "vehicle/custom_populate_script.h"
#include "vehicle/fire_truck_trigger_script.h"
#include "vehicle/invoke_next_event_test.h"
#include "vehicle/look_at_parking_arrow.h"
#include "vehicle/mini_map_current_car_target.h"
#include "vehicle/mini_map_item_creator.h"
#include "vehicle/move_between_points.h"
#include "vehicle/move_object_based_on_input.h"
#include "vehicle/parking_manager.h"
#include "vehicle/parking_trigger.h"
#include "vehicle/player_trigger_controller.h"
#include "vehicle/prefab_container.h"
#include "vehicle/prefab_replacement_script.h"
#include "vehicle/ray_cast.h"
#include "vehicle/ray_cast_screen_to_world_camera.h"
#include "vehicle/rigidbody_collider.h"
#include "vehicle/wheel_behaviour.h"

namespace game {

// A new component needs both its include above and a line here. Plain helpers such as
// RigidBodyManager, which are not declared with ENGINE_COMPONENT, have no entry.
void RegisterVehicle() {
  using engine::TypeOf;
  TypeOf<CommuteRobotController>();
  TypeOf<AnimationHandler>();
  TypeOf<WheelBehaviour>();
  TypeOf<ParkingManager>();
  TypeOf<ParkingTrigger>();
  TypeOf<InvokeNextEventTest>();
  TypeOf<LookAtParkingArrow>();
  TypeOf<PlayerTriggerController>();
  TypeOf<FireTruckTriggerScript>();
  TypeOf<MiniMapItemCreator>();
  TypeOf<MiniMapCurrentCarTarget>();
  TypeOf<MoveObjectBasedOnInput>();
  TypeOf<MoveBetweenPoints>();
  TypeOf<PrefabReplacementScript>();
  TypeOf<PrefabContainer>();
  TypeOf<RigidbodyCollider>();
  TypeOf<RayCast>();
  TypeOf<RayCastScreenToWorldCamera>();
  TypeOf<CustomPopulateScript>();
  TypeOf<CustomMinimapIcon>();
  TypeOf<Activities>();
}

}  // namespace game
