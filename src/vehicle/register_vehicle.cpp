#include "vehicle/register_vehicle.h"

#include "platform/reflect/builder.h"
#include "vehicle/animation_handler.h"
#include "vehicle/commute_robot_controller.h"
#include "vehicle/fire_truck_trigger_script.h"
#include "vehicle/invoke_next_event_test.h"
#include "vehicle/look_at_parking_arrow.h"
#include "vehicle/parking_manager.h"
#include "vehicle/parking_trigger.h"
#include "vehicle/player_trigger_controller.h"
#include "vehicle/wheel_behaviour.h"

namespace game {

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
}

}  // namespace game
