/*
 * Finds a ParkingManager at each call and starts its completion directly, without looking at the
 * trigger count; it throws when none is loaded.
 */
#include "vehicle/invoke_next_event_test.h"

#include "platform/runtime/engine.h"
#include "vehicle/parking_manager.h"

using namespace engine;

void InvokeNextEventTest::Reflect(TypeBuilder<InvokeNextEventTest>& b) {
  b.Handler("InvokeNxtEvent", &InvokeNextEventTest::InvokeNxtEvent);
}

void InvokeNextEventTest::InvokeNxtEvent() {
  ParkingManager* manager = GetEngine().FindObjectOfType<ParkingManager>();
  if (!manager) throw MissingReference("InvokeNextEventTest: no ParkingManager in the loaded scenes");
  manager->InvokeEvent();
}
