// The braces tray: once its last bracket is taken it slides away and the
// rubbers tray comes in with the next message.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class BracesTrayEmpty : public engine::Component {
  ENGINE_COMPONENT(BracesTrayEmpty, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BracesTrayEmpty>& b);

  engine::Ref<engine::SceneObject> ruberTray;
  std::vector<engine::Ref<engine::SceneObject>> TeethsForCollider;  // slots for the rubbers
  bool ischeck = false;                                             // the empty tray has been handled

  static constexpr float kLeaveSeconds = 1;

  void Update() override;
};
