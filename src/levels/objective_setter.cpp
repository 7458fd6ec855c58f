/*
 * Writes the text before showing the panel, so the previous objective is not seen, and then stops
 * game time.
 */
#include "levels/objective_setter.h"

#include "foundation/singleton_rules.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

Ref<ObjectiveSetter> ObjectiveSetter::instance;

void ObjectiveSetter::Reflect(TypeBuilder<ObjectiveSetter>& b) {
  b.Field("objectivePanel", &ObjectiveSetter::objectivePanel)
      .Field("objectiveText", &ObjectiveSetter::objectiveText)
      .Handler("SetObjective", &ObjectiveSetter::SetObjective);
}

void ObjectiveSetter::Awake() { singleton::KeepFirstDestroyNewcomer(instance, this); }

void ObjectiveSetter::SetObjective(std::string text) {
  objectiveText->SetText(std::move(text));
  objectivePanel->SetActive(true);
  // At scale 0 the frame's delta time is 0, so the countdown in timming and the fill in
  // SliderAndMessageManager stand still too.
  GetEngine().GetTime().SetTimeScale(0);
}
