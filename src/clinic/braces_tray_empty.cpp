/*
 * Watches the tray's child count and, once it reaches zero, moves on to the rubbers: the tray
 * slides off, the rubber tray and its message appear, and the slots' colliders go on.
 */
#include "clinic/braces_tray_empty.h"

#include "clinic/ui_manager.h"
#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

using namespace engine;

void BracesTrayEmpty::Reflect(TypeBuilder<BracesTrayEmpty>& b) {
  b.Field("ruberTray", &BracesTrayEmpty::ruberTray)
      .Field("TeethsForCollider", &BracesTrayEmpty::TeethsForCollider)
      .MustCarry("Collider2D")
      .Field("ischeck", &BracesTrayEmpty::ischeck);
}

void BracesTrayEmpty::Update() {
  // The flag lets the change run once, though the tray stays empty in later frames.
  if (Owner().ChildCount() > 0 || ischeck) return;
  GetEngine().GetSystem<Tweens>()->Move(GetTransform(), {0, 0, 0}, kLeaveSeconds);
  ischeck = true;
  ruberTray->SetActive(true);
  UIManager::ShowMessage("Good job!\n Now tie the braces with the rubbers.");
  for (auto& tooth : TeethsForCollider) tooth->Require<Collider2D>().SetEnabled(true);
}
