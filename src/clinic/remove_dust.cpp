/*
 * On a trigger contact, switches off the touching object's renderer and clears its tag; the object
 * itself stays in the scene, merely unseen.
 */
#include "clinic/remove_dust.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

using namespace engine;

void RemoveDust::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.Owner();
  if (!o.CompareTag("dust")) return;
  o.Require<Renderer>().SetEnabled(false);
  o.SetTag("Untagged");  // a second contact leaves it alone
  Log::Info("enter here");
}
