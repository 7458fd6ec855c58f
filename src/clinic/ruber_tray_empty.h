// The rubbers tray: once its last rubber is placed the closing fade starts
// and, a second later, the extra objects go and the teeth straighten.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class RuberTrayEmpty : public engine::Component {
  ENGINE_COMPONENT(RuberTrayEmpty, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<RuberTrayEmpty>& b);

  engine::Ref<engine::SceneObject> Fade;
  std::vector<engine::Ref<engine::SceneObject>> ItemToOff;
  std::vector<engine::Ref<engine::SceneObject>> TeethStreat;
  bool ischeck = false;

  static constexpr float kStraightenDelay = 1;

  void Update() override;

 private:
  void offThing();
};
