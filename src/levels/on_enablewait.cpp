/*
 * Each enabling starts a sequence that waits and then switches the lists; On is handled before
 * Off, so an object in both ends up off.
 */
#include "levels/on_enablewait.h"

#include "platform/scene/scene_object.h"

using namespace engine;

void OnEnablewait::Reflect(TypeBuilder<OnEnablewait>& b) {
  b.Field("On", &OnEnablewait::On).Field("Off", &OnEnablewait::Off).Sequence("SwitchLater", &OnEnablewait::SwitchLater);
}

void OnEnablewait::OnEnable() { StartSequence("SwitchLater"); }

Sequence OnEnablewait::SwitchLater() {
  co_await Wait::Seconds(3);
  for (auto& o : On) o->SetActive(true);
  for (auto& o : Off) o->SetActive(false);
}
