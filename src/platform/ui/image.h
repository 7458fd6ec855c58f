// A sprite drawn into the object's rectangle, tinted by `color`. A filled
// image shows only `fillAmount` of itself: a bar growing from `fillOrigin`
// (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top) or a sector
// turning from it (radial360: 0 bottom, 1 right, 2 top, 3 left). Without a
// sprite the image is a plain rectangle of its colour.
#pragma once
#include "platform/ui/fraction.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  ENGINE_COMPONENT(Image, Graphic)
 public:
  static void Reflect(TypeBuilder<Image>& b);

  Ref<Sprite> sprite;
  ImageType type = ImageType::Simple;  // "imageType" in scene data
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial fills
  Fraction fillAmount{1};
  bool preserveAspect = false;

  void SetFillAmount(float f) { fillAmount = f; }
  void SetSprite(Sprite* s) { sprite.Reset(s); }

  // True when only part of the image shows.
  bool IsPartial() const;
  // The local rectangle the picture covers: the object's rectangle, or with
  // preserveAspect the largest centred one of the sprite's aspect inside it.
  void DrawRect(Vec2& min, Vec2& max) const;
  // The shown part of DrawRect for horizontal and vertical fills (the whole
  // of it otherwise).
  void FilledRect(Vec2& min, Vec2& max) const;
  // The shown sector of a radial fill, in degrees counter-clockwise from +x;
  // the sweep is negative when clockwise.
  void FilledSector(float& startDegrees, float& sweepDegrees) const;
};

}  // namespace engine
