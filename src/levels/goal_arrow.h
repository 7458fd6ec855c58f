// The arrow at the edge of the HUD that points to the goal while the goal
// is off the screen (see GoalBeacon for which goal). It stands inside the
// HUD's canvas, which keeps clear of the safe area's insets (a banner's
// strip, a notch), slides along the edge out of the HUD's controls
// (`avoid`), and is hidden while the goal can be seen.
//
// Put it on an object that stays active on the HUD's overlay canvas, with
// the picture (pointing right) as `arrow`. The arrow shows only while every
// object of `showWhileActive` is shown (the stick: walking is possible) and
// none of `hideWhileActive` is (a panel, a talk).
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class GoalArrow : public engine::Component {
  ENGINE_COMPONENT(GoalArrow, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GoalArrow>& b);

  engine::Ref<engine::SceneObject> arrow;
  float margin = 70;  // canvas pixels from the HUD's edge to the arrow's centre
  float inside = 30;  // how far inside the HUD the goal must be to count as seen
  std::vector<engine::Ref<engine::SceneObject>> avoid;
  std::vector<engine::Ref<engine::SceneObject>> showWhileActive;
  std::vector<engine::Ref<engine::SceneObject>> hideWhileActive;

  void OnDisable() override;
  void LateUpdate() override;

  bool Showing() const;

 private:
  void Hide();
};
