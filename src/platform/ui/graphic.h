// Base of everything a canvas draws (images, text). The colour the front
// end uses is DrawColor(): `color` with its alpha multiplied by the
// cross-fade multiplier (CanvasAlpha) and by the canvas groups above.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  ENGINE_COMPONENT(Graphic, Component)
 public:
  static void Reflect(TypeBuilder<Graphic>& b);

  Color color = Color::White();
  bool raycastTarget = true;  // pointer presses can hit it

  // Fades the alpha multiplier from its current value to `alpha` over
  // `duration` seconds of scaled time (real time with ignoreTimeScale).
  // A duration of 0 or less sets it at once; a new fade replaces a running one.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  float CanvasAlpha() const { return canvasAlpha_; }
  // Sets the multiplier at once and stops a running fade.
  void SetCanvasAlpha(float alpha);
  bool IsCrossFading() const { return fading_; }

  // color.a × CanvasAlpha() × the alpha of the enabled canvas groups above.
  float DrawAlpha() const;
  Color DrawColor() const;
  // The root canvas that draws this graphic, or null.
  Canvas* GetCanvas() const;
  // The object's rect transform, or null when it has a plain transform.
  RectTransform* Rect() const;

  void SetAlpha(float a) { color.a = a; }
  void SetRaycastTarget(bool v) { raycastTarget = v; }

  // Advances a running cross-fade; false once it is over. The UI system
  // calls it in the animation phase.
  bool AdvanceFade(float scaledDt, float realDt);

 protected:
  Graphic() = default;

 private:
  float canvasAlpha_ = 1;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeRealTime_ = false, fading_ = false;
};

}  // namespace engine
