// Stands between a button and an action that leaves the game or concerns a
// parent (a store link, quitting, a consent answer): the button asks the
// gate, the gate's panel poses its task, and only a passed task runs
// onPass, once. Cancelling or a wrong answer runs nothing.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class ParentalGatePanel;

class ParentalGate : public engine::Component {
  ENGINE_COMPONENT(ParentalGate, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ParentalGate>& b);

  engine::Ref<ParentalGatePanel> panel;
  engine::Event onPass;  // the button's own action, run when the task is passed

  // Opens the panel for this gate (the button's onClick calls it).
  void Ask();
};
