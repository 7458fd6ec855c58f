// The HUD's reminder of what to do now: a tap on its picture button shows
// the objective last given (the objective panel's text) in a bubble beside
// the button and reads it aloud again, for a child who closed the panel
// and forgot, or cannot read. The bubble goes by itself after
// `showSeconds` of real time (or at the next tap of the button's
// `Hide`); the game never stops for it.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class ObjectiveReminder : public engine::Component {
  ENGINE_COMPONENT(ObjectiveReminder, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ObjectiveReminder>& b);

  engine::Ref<engine::Text> objectiveText;  // where the objective was last given
  engine::Ref<engine::SceneObject> bubble;
  engine::Ref<engine::Text> bubbleText;  // read aloud when it appears or changes (SpokenLine)
  float showSeconds = 5;
  // Switched off while the bubble shows (a HUD message it would cover).
  std::vector<engine::Ref<engine::SceneObject>> closeWhenShown;

  void Update() override;
  void OnDisable() override;

  // Shows the objective again and speaks it; does nothing without one.
  void Show();
  void Hide();

 private:
  float left_ = 0;
};
