/*
 * Passes itself to the panel, which keeps the pointer and invokes this gate's onPass after a
 * correct answer; without a panel the request ends in a logged error.
 */
#include "menus/parental_gate.h"

#include "menus/parental_gate_panel.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

void ParentalGate::Reflect(engine::TypeBuilder<ParentalGate>& b) {
  b.Field("panel", &ParentalGate::panel).Field("onPass", &ParentalGate::onPass).Handler("Ask", &ParentalGate::Ask);
}

void ParentalGate::Ask() {
  if (!panel) {
    engine::Log::Error("ParentalGate on '" + Owner().Name() + "': no panel set; the action stays closed");
    return;
  }
  panel->Open(this);
}
