// The level timer: counts game time down on a slider and fails the level
// once, as soon as less than one whole second is left.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/ui/slider.h"

class timming : public engine::Component {
  ENGINE_COMPONENT(timming, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<timming>& b);
  static engine::Ref<timming> instance;
  static int a;  // whole seconds left at the last frame

  engine::Ref<engine::Slider> TimeSlider;
  float count = 100;
  bool fail = false;

  void Start() override;
  void Update() override;
  void TimeToAssign(float time);
};
