// The objective panel that freezes the level until the player confirms it
// (the gameplay manager's ObjectiveOK closes it). The first setter of a
// scene stays; a second one removes its whole object when it is created.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class ObjectiveSetter : public engine::Component {
  ENGINE_COMPONENT(ObjectiveSetter, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ObjectiveSetter>& b);
  static engine::Ref<ObjectiveSetter> instance;
  engine::Ref<engine::SceneObject> objectivePanel;
  engine::Ref<engine::Text> objectiveText;

  void Awake() override;
  void SetObjective(std::string text);
};
