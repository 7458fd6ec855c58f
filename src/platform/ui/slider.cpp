/*
 * Stores the value as given and constrains it on each read. Pointer input becomes a fraction along
 * the rectangle, then goes through SetNormalizedValue to SetValue, the one path that raises the
 * event. Both setters finish by updating the fill and the handle.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/reflect/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& b) {
  b.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Field("fillImage", &Slider::fillImage)
      .Field("handleRect", &Slider::handleRect)
      .Handler("SetValue", &Slider::SetValue)
      .Handler("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Constrain(float v) const {
  // The limits may be given in either order, but std::clamp needs them sorted. NaN would pass
  // through the clamp, so it is replaced by the lower limit first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float before = Value();
  value_ = Constrain(v);
  UpdateVisuals();
  // Compares constrained values: with whole numbers, going from 2 to 2.3 raises nothing. The
  // visuals are already up to date when listeners run.
  if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float v) {
  // Kept raw because the limits may be set later: 50 reads as 1 under the default maximum, and as
  // 50 once maxValue is 100.
  value_ = v;
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 7.5 gives
  // -2.5 / -10 = 0.25.
  return maxValue == minValue ? 0 : Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::FollowPointer(const PointerEventData& data) {
  Vec2 local;
  auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
  // Checked on every event, so a slider that is disabled during a drag stops following the
  // pointer.
  if (!IsInteractable() || !rt || !PointerLocal(data, local)) return;
  Vec2 lo = rt->LocalMin(), hi = rt->LocalMax();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float span = vertical ? hi.y - lo.y : hi.x - lo.x;
  if (span <= 0) return;
  // For a width of 200 with a centred pivot, local x = 50 gives (50 + 100) / 200 = 0.75, or 0.25
  // from right to left. A drag past either end leaves 0..1 and is clamped by SetNormalizedValue.
  float t = vertical ? (local.y - lo.y) / span : (local.x - lo.x) / span;
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  // Done before the handle check, so a slider without a handle still fills.
  if (Image* fill = fillImage.Get()) fill->fillAmount = t;
  RectTransform* handle = handleRect.Get();
  auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
  if (!handle || !rt) return;
  Vec2 lo = rt->LocalMin(), hi = rt->LocalMax();
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // The same flip as in FollowPointer, so the handle lands where the pointer set the value.
  float u = reversed ? 1 - t : t;
  Vec2 at = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
                ? Vec2{Lerp(lo.x, hi.x, u), (lo.y + hi.y) * 0.5f}
                : Vec2{(lo.x + hi.x) * 0.5f, Lerp(lo.y, hi.y, u)};
  handle->SetPosition(rt->TransformPoint({at.x, at.y, 0}));
}

}  // namespace engine
