/*
 * Completes a parking spot in two stages. InvokeEvent acts at once on the warehouse door and the
 * trigger colliders, then schedules InvokeParkingCompleteEvent, which updates the buttons and
 * fires the event. ParkingTrigger starts the first stage when the shared count reaches four, and
 * its CancelInvoke can stop the second while it is still waiting.
 */
#include "vehicle/parking_manager.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "vehicle/parking_trigger.h"

using namespace engine;

// The Timed name must stay equal to the string InvokeEvent passes to Invoke.
void ParkingManager::Reflect(TypeBuilder<ParkingManager>& b) {
  b.Field("waitBeforeEvent", &ParkingManager::waitBeforeEvent)
      .Field("canDisableControls", &ParkingManager::canDisableControls)
      .Field("canInvokeEvents", &ParkingManager::canInvokeEvents)
      .Field("canEnableIncineration", &ParkingManager::canEnableIncineration)
      .Field("canEnableCompression", &ParkingManager::canEnableCompression)
      .Field("canEnableWareHouse", &ParkingManager::canEnableWareHouse)
      .Field("eventToInvokeAfterParking", &ParkingManager::eventToInvokeAfterParking)
      .Field("parkingSlider", &ParkingManager::parkingSlider)
      .Handler("InvokeEvent", &ParkingManager::InvokeEvent)
      .Handler("ResetTriggerCount", &ParkingManager::ResetTriggerCount)
      .Timed("InvokeParkingCompleteEvent", &ParkingManager::InvokeParkingCompleteEvent);
}

void ParkingManager::Start() {
  triggers.clear();
  for (ParkingTrigger* t : Owner().GetComponentsInChildren<ParkingTrigger>()) triggers.emplace_back(t);
  // The count is static and outlives a scene, so it is reset here to keep an earlier level's value
  // out of this one.
  parkingTriggerCount = 0;
}

void ParkingManager::InvokeEvent() {
  // The door changes before the wait, so cancelling the pending stage does not undo them.
  if (canEnableWareHouse) {
    SceneObject& door = *KelvaroGameManager::instance->wareHouseDoor;
    door.Require<BoxCollider>().SetEnabled(true);
    door.GetTransform().GetChild(0)->Owner().SetActive(true);
  }
  // The spot stops counting. A trigger volume of another collider kind is
  // switched off too, so a mis-built spot still completes.
  for (auto& t : triggers) {
    // A trigger may have been destroyed since Start collected it.
    if (!t) continue;
    if (Collider* c = t->Owner().GetComponent<Collider>()) {
      c->SetEnabled(false);
    } else {
      Log::Error("ParkingManager: trigger " + t->Owner().Name() + " has no collider");
    }
  }
  Invoke("InvokeParkingCompleteEvent", waitBeforeEvent);
}

void ParkingManager::InvokeParkingCompleteEvent() {
  KelvaroGameManager& game = *KelvaroGameManager::instance;
  if (canEnableIncineration) game.incinerationButton->SetActive(true);
  if (canEnableCompression) game.compressionButton->SetActive(true);
  // The event fires after the buttons are shown and before the controls are hidden, so with
  // canDisableControls set, a listener that shows the controls is overruled.
  if (canInvokeEvents) eventToInvokeAfterParking.Invoke();
  if (canDisableControls) game.controllerButtons->SetActive(false);
}
