/*
 * Contact with the socket's trigger runs the whole hand-over in one call: the carrier's first
 * child is hidden, the teeth become touchable and the tray appears. `ToothFalse` finishes the
 * socket's own look 0.1 s later.
 */
#include "clinic/new_tooth_place.h"

#include "clinic/ui_manager.h"
#include "platform/physics/box_collider2d.h"
#include "platform/ui/image.h"

using namespace engine;

void NewToothPlace::Reflect(TypeBuilder<NewToothPlace>& b) {
  b.Field("Tray1", &NewToothPlace::Tray1)
      .Field("tool", &NewToothPlace::tool)
      .Field("Colliderobject", &NewToothPlace::Colliderobject)
      .MustCarry("BoxCollider2D")
      .Timed("ToothFalse", &NewToothPlace::ToothFalse);
}

void NewToothPlace::OnTriggerEnter2D(Collider2D& other) {
  SceneObject& carrier = other.Owner();
  // A carrier without children skips only this line; the rest still runs.
  if (carrier.ChildCount() > 0) carrier.Child(0)->SetActive(false);
  for (auto& tooth : Colliderobject) tooth->Require<BoxCollider2D>().SetEnabled(true);
  Collider2D& own = Owner().Require<Collider2D>();
  own.SetEnabled(true);
  own.SetIsTrigger(false);
  Tray1->SetActive(true);
  UIManager::ShowMessage("The new tooth is in place.\n Let's put some braces on.");
  Invoke("ToothFalse", kShowDelay);
  tool->SetActive(false);
}

void NewToothPlace::ToothFalse() {
  Owner().Require<Image>().SetEnabled(true);
  // Child order matters: index 1 must exist here.
  Owner().Child(1)->SetActive(false);
}
