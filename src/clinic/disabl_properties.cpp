/*
 * Update polls the owner's image and destroys the owner once alpha drops below zero; exactly 0
 * keeps it.
 */
#include "clinic/disabl_properties.h"

#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"

using namespace engine;

void DisablProperties::Reflect(TypeBuilder<DisablProperties>& b) {
  b.Field("ischeck", &DisablProperties::ischeck).Field("Next", &DisablProperties::Next);
}

void DisablProperties::Update() {
  if (Owner().Require<Image>().color.a >= 0) return;
  Owner().Require<Collider2D>().SetEnabled(false);
  // Keeps Update from repeating the removal should the object outlive this call.
  SetEnabled(false);
  GetEngine().Destroy(&Owner());
  if (ischeck) Next->SetActive(true);
}
