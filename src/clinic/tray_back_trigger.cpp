/*
 * Checks the child count each frame; the Animator is looked up only while there are no children.
 */
#include "clinic/tray_back_trigger.h"

#include "platform/anim/animator.h"

void TrayBackTrigger::Reflect(engine::TypeBuilder<TrayBackTrigger>&) {}

void TrayBackTrigger::Update() {
  if (Owner().ChildCount() == 0) Owner().Require<engine::Animator>().SetTrigger("Back");
}
