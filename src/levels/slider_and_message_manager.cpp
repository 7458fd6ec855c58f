/*
 * Passes HUD calls on to the text, the message box and the slider, and runs the fill as a sequence
 * that moves the slider a little each frame. FillTheSlider starts that sequence or stops it, and a
 * stopped fill leaves the slider at the value it had reached. Awake clears isSliderFilled and a
 * completed fill sets it.
 */
#include "levels/slider_and_message_manager.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

Ref<SliderAndMessageManager> SliderAndMessageManager::instance;

void SliderAndMessageManager::Reflect(TypeBuilder<SliderAndMessageManager>& b) {
  b.Field("sliderFillRate", &SliderAndMessageManager::sliderFillRate)
      .Field("fillSlider", &SliderAndMessageManager::fillSlider)
      .Field("message", &SliderAndMessageManager::message)
      .Field("messageText", &SliderAndMessageManager::messageText)
      .Handler("SetMessageText", &SliderAndMessageManager::SetMessageText)
      .Handler("EnableMessage", &SliderAndMessageManager::EnableMessage)
      .Handler("FillTheSlider", &SliderAndMessageManager::FillTheSlider)
      .Handler("CheckForInstance", &SliderAndMessageManager::CheckForInstance)
      .Sequence("Fill", &SliderAndMessageManager::Fill);
}

void SliderAndMessageManager::Awake() {
  singleton::RegisterIfAbsent(instance, Owner().GetComponent<SliderAndMessageManager>());
  isSliderFilled = false;
}

void SliderAndMessageManager::SetMessageText(std::string text) { messageText->SetText(std::move(text)); }

void SliderAndMessageManager::EnableMessage() { message->SetActive(true); }

void SliderAndMessageManager::FillTheSlider(bool canFill) {
  if (canFill) StartSequence("Fill");
  else StopAllSequences();
}

SliderAndMessageManager* SliderAndMessageManager::CheckForInstance() { return instance.Get(); }

Sequence SliderAndMessageManager::Fill() {
  // The first amount is added a frame after the start, not in the starting frame.
  co_await Wait::Frame();
  for (;;) {
    Slider& slider = *fillSlider;
    // At a rate of 0.5, a frame of 0.02 seconds adds 0.01, so going from 0 to 1 takes about two
    // seconds.
    slider.SetValue(slider.Value() + sliderFillRate * GetEngine().GetTime().DeltaTime());
    if (slider.Value() >= slider.maxValue) {
      isSliderFilled = true;
      // Emptied here so that the next fill starts from 0; showing the slider again is left to the
      // caller.
      slider.SetValue(0);
      slider.Owner().SetActive(false);
      co_return;
    }
    co_await Wait::Frame();
  }
}
