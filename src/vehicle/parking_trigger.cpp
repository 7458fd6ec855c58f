/*
 * Counts matching colliders in and out of one trigger volume, using the total shared through
 * ParkingManager. An entry that finds the total at four shows the slider and starts completion;
 * any other entry hides the slider and cancels what is pending.
 */
#include "vehicle/parking_trigger.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicle/parking_manager.h"

using namespace engine;

void ParkingTrigger::Reflect(TypeBuilder<ParkingTrigger>& b) {
  b.Field("nameToCompare", &ParkingTrigger::nameToCompare);
}

namespace {
// A case-sensitive substring test, so "Ship" also accepts "Ship(Clone)".
bool Matches(const Collider& other, const std::string& part) {
  return other.Owner().Name().find(part) != std::string::npos;
}
}  // namespace

void ParkingTrigger::OnTriggerEnter(Collider& other) {
  if (Matches(other, nameToCompare)) ++ParkingManager::parkingTriggerCount;
  Log::Info(std::to_string(ParkingManager::parkingTriggerCount));
  ParkingManager* manager = Owner().GetComponentInParent<ParkingManager>();
  if (!manager) throw MissingReference("ParkingTrigger " + DebugPath() + " has no ParkingManager among its parents");
  // Colliders that do not match get here too: with the count at 2, such an entry leaves it at 2
  // but still hides the slider and cancels the pending call.
  if (ParkingManager::parkingTriggerCount == 4) {
    manager->parkingSlider->SetActive(true);
    manager->InvokeEvent();
  } else {
    manager->parkingSlider->SetActive(false);
    manager->CancelInvoke();
  }
}

// Leaving only changes the count; the slider and any pending completion stay as they are until
// another entry.
void ParkingTrigger::OnTriggerExit(Collider& other) {
  // Leaving never takes the count below 1.
  if (Matches(other, nameToCompare) && ParkingManager::parkingTriggerCount >= 2) --ParkingManager::parkingTriggerCount;
}
