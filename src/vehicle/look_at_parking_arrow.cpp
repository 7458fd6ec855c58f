/*
 * Switches the arrow on, finds the parking spot and starts a sequence that turns the arrow towards
 * it once per frame. The sequence ends by switching the arrow's object off when the game manager
 * reports the level complete.
 */
#include "vehicle/look_at_parking_arrow.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "vehicle/parking_manager.h"

using namespace engine;

void LookAtParkingArrow::Reflect(TypeBuilder<LookAtParkingArrow>& b) {
  b.Handler("SetTarget", &LookAtParkingArrow::SetTarget).Sequence("Point", &LookAtParkingArrow::Point);
}

void LookAtParkingArrow::SetTarget() {
  Owner().SetActive(true);
  ParkingManager* spot = GetEngine().FindObjectOfType<ParkingManager>();
  if (!spot) throw MissingReference("LookAtParkingArrow: no ParkingManager in the loaded scenes");
  SetArrowTarget(&spot->GetTransform());
}

void LookAtParkingArrow::SetArrowTarget(Transform* target) {
  arrowTarget = target;
  StartSequence("Point");
}

Sequence LookAtParkingArrow::Point() {
  // The flag is tested before each wait, so a level completed during a wait still gets one last
  // turn, and one already complete hides the arrow without turning it.
  while (!KelvaroGameManager::instance->isLevelComplete) {
    co_await Wait::Frame();
    GetTransform().LookAt(arrowTarget->Position());
  }
  Owner().SetActive(false);
}
