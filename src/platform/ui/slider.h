// A value between minValue and maxValue. The pointer sets it from where it
// presses and drags along the slider's rectangle (while interactable).
// Reads are clamped (and rounded with wholeNumbers), so the order of the
// fields in scene data does not matter. onValueChanged runs when SetValue
// (or the pointer) changes the value, not when scene data sets it.
// An optional fill image shows the normalised value as its fill amount and
// an optional handle is kept at the value's place along the slider.
#pragma once
#include "platform/reflect/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Image;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Slider, Selectable)
 public:
  static void Reflect(TypeBuilder<Slider>& b);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  EventOf<float> onValueChanged;
  Ref<Image> fillImage;
  Ref<RectTransform> handleRect;

  float Value() const { return Constrain(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

  void OnEnable() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Constrain(float v) const;
  void FollowPointer(const PointerEventData& data);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
