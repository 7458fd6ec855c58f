#include "vehicle/register_vehicle.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterVehicle() {
  using engine::TypeOf;
}

}  // namespace game
