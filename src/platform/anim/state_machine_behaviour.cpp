/*
 * Exposes the listened-to state name as the field "state".
 */
#include "platform/anim/state_machine_behaviour.h"

namespace engine {

void StateMachineBehaviour::Reflect(TypeBuilder<StateMachineBehaviour>& b) {
  b.Field("state", &StateMachineBehaviour::state);
}

}  // namespace engine
