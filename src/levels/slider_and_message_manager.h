// The HUD's message box and progress slider. The slider fills at
// `sliderFillRate` per second of game time while a fill runs; a fill that
// reaches the maximum hides the slider, empties it and marks it filled.
// It registers through its own `instance` (first one of a scene); the
// lazy `Instance()` of its base is there for code that wants one made.
#pragma once
#include <string>

#include "foundation/persistant_singleton.h"
#include "platform/reflect/builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class SliderAndMessageManager : public PersistantSingleton<SliderAndMessageManager> {
  ENGINE_COMPONENT(SliderAndMessageManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SliderAndMessageManager>& b);
  static engine::Ref<SliderAndMessageManager> instance;

  float sliderFillRate = 0;
  engine::Ref<engine::Slider> fillSlider;
  bool isSliderFilled = false;
  engine::Ref<engine::SceneObject> message;
  engine::Ref<engine::Text> messageText;

  void Awake() override;

  void SetMessageText(std::string text);
  void EnableMessage();
  void FillTheSlider(bool canFill);
  SliderAndMessageManager* CheckForInstance();

 private:
  engine::Sequence Fill();
};
