// The blood pressure gauge: each press of the bulb pumps the red bar up a
// step, each release lets it sink; a release with the bar high enough
// measures, shows the result and closes the module. A quick tap pumps as
// much as a held squeeze: a release while the press's step still rises
// starts from the step's top, so taps add up instead of letting the bar
// sink (a held squeeze, released once its step is done, is unchanged).
#pragma once
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"
#include "platform/ui/text.h"

class bloodpresure : public engine::Component {
  ENGINE_COMPONENT(bloodpresure, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<bloodpresure>& b);
  engine::Ref<engine::SceneObject> RedBar;  // its local vertical scale is the pressure shown
  engine::Ref<engine::SceneObject> Hand;
  float Limit = 0.5f;  // one pump, and the sinking at a measuring release
  engine::Ref<engine::Text> Notification_Txt;
  engine::Ref<engine::SceneObject> fade;

  static constexpr float kTop = 9.5f;      // a press at or above this pumps no more
  static constexpr float kMeasure = 6.4f;  // a release above this measures
  static constexpr float kLeak = 0.3f;     // the sinking at any other release
  static constexpr float kTweenSeconds = 1;

  void DownState();
  void UpState();

 private:
  engine::Sequence Measure();
  void ScaleBarTo(float y);
  // The bar at a release: the top of a step still rising, else as shown.
  float BarAtRelease() const;
  float pumpTop_ = 0;       // where the last press's step goes
  double pumpEndsAt_ = -1;  // when it gets there (scaled game time)
};
