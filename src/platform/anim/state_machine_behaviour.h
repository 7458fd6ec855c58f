// Base of components that hear when their object's animator enters or
// leaves a state. Placed on the animator's own object; `state` names the
// state listened to (empty: every state).
#pragma once
#include <string>
#include <string_view>

#include "platform/reflect/builder.h"

namespace engine {

class StateMachineBehaviour : public Component {
  ENGINE_COMPONENT(StateMachineBehaviour, Component)
 public:
  static void Reflect(TypeBuilder<StateMachineBehaviour>& b);

  std::string state;

  bool ListensTo(std::string_view stateName) const { return state.empty() || state == stateName; }
  // Called by the animator, through the callback guard, while this
  // component is active and enabled.
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
};

}  // namespace engine
