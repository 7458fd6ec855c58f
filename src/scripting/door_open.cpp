/*
 * Start packs the three configured angles into OpenPos, and rotateInStart decides whether Start or
 * OnTriggerEnter calls Swing, never both.
 */
#include "scripting/door_open.h"

#include "platform/runtime/engine.h"
#include "platform/tween/tweens.h"

void DoorOpen::Reflect(engine::TypeBuilder<DoorOpen>& b) {
  b.Field("rotateInStart", &DoorOpen::rotateInStart)
      .Field("Px", &DoorOpen::Px)
      .Field("Py", &DoorOpen::Py)
      .Field("Pz", &DoorOpen::Pz);
}

void DoorOpen::Start() {
  // Px, Py and Pz are read only here, so changing them later does not alter the swing.
  OpenPos = {Px, Py, Pz};
  if (rotateInStart) Swing();
}

void DoorOpen::OnTriggerEnter(engine::Collider&) {
  if (!rotateInStart) Swing();
}

void DoorOpen::Swing() { GetEngine().GetSystem<engine::Tweens>()->Rotate(GetTransform(), OpenPos, 1); }
