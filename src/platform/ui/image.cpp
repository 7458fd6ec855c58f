/*
 * Works out which part of the object's rectangle an image covers. DrawRect fits the picture,
 * FilledRect trims that result for bar fills, and FilledSector gives the angles of a radial fill.
 */
#include "platform/ui/image.h"

#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& b) {
  b.Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the component in scene data
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Handler("SetFillAmount", &Image::SetFillAmount)
      .Handler("SetSprite", &Image::SetSprite);
}

bool Image::IsPartial() const { return type == ImageType::Filled && fillMethod != FillMethod::None && fillAmount < 1; }

void Image::DrawRect(Vec2& min, Vec2& max) const {
  RectTransform* rt = Rect();
  min = rt ? rt->LocalMin() : Vec2{};
  max = rt ? rt->LocalMax() : Vec2{};
  const Sprite* s = sprite.Get();
  if (!preserveAspect || !s) return;
  Vec2 size = max - min;
  // An empty rectangle has no ratio to compare, and a zero height would be divided by.
  if (size.x <= 0 || size.y <= 0) return;
  float aspect = s->Aspect();
  // The tighter side decides. A 200 by 100 rectangle with aspect 1 has ratio 2, so the height
  // limits and the picture becomes 100 by 100, centred.
  Vec2 fit = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
  Vec2 c = (min + max) * 0.5f;
  min = c - fit * 0.5f;
  max = c + fit * 0.5f;
}

void Image::FilledRect(Vec2& min, Vec2& max) const {
  DrawRect(min, max);
  if (type != ImageType::Filled) return;
  float f = fillAmount;
  if (fillMethod == FillMethod::Horizontal) {
    float w = (max.x - min.x) * f;
    // Origin 1 holds the far edge still: from 0 to 200 at 0.25, the shown part is 150 to 200. Any
    // other origin gives 0 to 50.
    if (fillOrigin == 1) min.x = max.x - w;
    else max.x = min.x + w;
  } else if (fillMethod == FillMethod::Vertical) {
    float h = (max.y - min.y) * f;
    if (fillOrigin == 1) min.y = max.y - h;
    else max.y = min.y + h;
  }
}

void Image::FilledSector(float& startDegrees, float& sweepDegrees) const {
  static constexpr float kOrigins[] = {-90, 0, 90, 180};
  // The double remainder keeps the index within 0..3 for negative origins too: -1 becomes 3, which
  // is 180 degrees.
  startDegrees = kOrigins[(fillOrigin % 4 + 4) % 4];
  float f = type == ImageType::Filled && fillMethod == FillMethod::Radial360 ? float(fillAmount) : 1.0f;
  sweepDegrees = (fillClockwise ? -360.0f : 360.0f) * f;
}

}  // namespace engine
