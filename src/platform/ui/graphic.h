// Base of everything a canvas draws (images, text). The colour the front
// end uses is DrawColor(): `color` with its alpha multiplied by the
// cross-fade multiplier (CanvasAlpha) and by the canvas groups above.
#pragma once
#include "platform/core/math.h"
#include "platform/core/slot_list.h"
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
  // The root canvas that draws this graphic, or null. Remembered until the
  // hierarchy changes (SceneObject::HierarchyEpoch).
  Canvas* GetCanvas() const;
  // True when the root of its hierarchy carries no canvas (enabled or not)
  // and no enabled canvas sits above it: the graphic is drawn straight on
  // the screen (effect copies made at the root).
  bool OutsideCanvases() const;
  // The object's rect transform, or null when it has a plain transform.
  RectTransform* Rect() const;

  void SetAlpha(float a) { color.a = a; }
  void SetRaycastTarget(bool v) { raycastTarget = v; }

  // Advances a running cross-fade; false once it is over. The UI system
  // calls it in the animation phase.
  bool AdvanceFade(float scaledDt, float realDt);

  // The UI system's list of enabled graphics.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Graphic() = default;

 private:
  float canvasAlpha_ = 1;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeRealTime_ = false, fading_ = false;
  // The walk up to the root canvas, as of `placeEpoch_` (0: never).
  void Place() const;
  mutable Canvas* rootCanvas_ = nullptr;
  mutable uint64_t placeEpoch_ = 0;
  mutable bool rootHasCanvas_ = false;
  friend class UiSystem;
  uint32_t listSlot_ = kNoSlot;  // in the UI system's list while enabled
};

}  // namespace engine
