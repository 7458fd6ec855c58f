/*
 * Polls the tray's child count and, the first time it is zero, starts the fade and queues offThing
 * by its registered name. The public ischeck flag makes this happen once; scene data that sets it
 * beforehand keeps the tray idle.
 */
#include "clinic/ruber_tray_empty.h"

#include "platform/scene/transform.h"

using namespace engine;

void RuberTrayEmpty::Reflect(TypeBuilder<RuberTrayEmpty>& b) {
  b.Field("Fade", &RuberTrayEmpty::Fade)
      .Field("ItemToOff", &RuberTrayEmpty::ItemToOff)
      .Field("TeethStreat", &RuberTrayEmpty::TeethStreat)
      .Field("ischeck", &RuberTrayEmpty::ischeck)
      .Timed("offThing", &RuberTrayEmpty::offThing);
}

void RuberTrayEmpty::Update() {
  if (Owner().ChildCount() > 0 || ischeck) return;
  // Marked first, so a missing fade is reported once rather than each frame.
  ischeck = true;
  // Queued ahead of the fade, so the straightening is already scheduled if the fade turns out to
  // be missing.
  Invoke("offThing", kStraightenDelay);
  Fade->SetActive(true);
}

void RuberTrayEmpty::offThing() {
  for (auto& item : ItemToOff) item->SetActive(false);
  for (auto& tooth : TeethStreat) tooth->GetTransform().SetEulerAngles({0, 0, 0});
}
