/*
 * Works out the alpha a graphic is drawn with and remembers which canvas it belongs to.
 * CrossFadeAlpha records a fade and hands the graphic to the UI system, AdvanceFade then moves the
 * multiplier frame by frame, and DrawAlpha reads it. GetCanvas and OutsideCanvases share one
 * cached walk up the hierarchy, made by Place.
 */
#include "platform/ui/graphic.h"

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Graphic::Reflect(TypeBuilder<Graphic>& b) {
  b.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Handler("SetAlpha", &Graphic::SetAlpha)
      .Handler("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (duration <= 0) {
    SetCanvasAlpha(alpha);
    return;
  }
  fadeFrom_ = canvasAlpha_;
  fadeTo_ = alpha;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeRealTime_ = ignoreTimeScale;
  // While a fade runs the graphic has already been handed over, so a replacing fade only rewrites
  // the values above.
  if (!fading_)
    if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->AddFade(*this);
  fading_ = true;
}

void Graphic::SetCanvasAlpha(float alpha) {
  canvasAlpha_ = alpha;
  fading_ = false;
}

bool Graphic::AdvanceFade(float scaledDt, float realDt) {
  if (!fading_) return false;
  fadeElapsed_ += fadeRealTime_ ? realDt : scaledDt;
  // The duration is above 0 here, since CrossFadeAlpha returns early otherwise. Clamping lands a
  // long frame exactly on fadeTo_: 0.6 s into a 0.5 s fade gives t = 1.
  float t = Clamp01(fadeElapsed_ / fadeDuration_);
  canvasAlpha_ = Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
  return fading_;
}

float Graphic::DrawAlpha() const { return color.a * canvasAlpha_ * CanvasGroup::On(Owner()).alpha; }

Color Graphic::DrawColor() const {
  Color c = color;
  c.a = DrawAlpha();
  return c;
}

void Graphic::Place() const {
  // An equal epoch means no hierarchy change since the last walk, so both cached answers still
  // hold.
  if (placeEpoch_ == SceneObject::HierarchyEpoch()) return;
  const SceneObject& o = Owner();
  rootCanvas_ = Canvas::RootOf(o);
  const SceneObject* root = &o;
  while (root->Parent()) root = root->Parent();
  rootHasCanvas_ = root->GetComponent<Canvas>() != nullptr;
  placeEpoch_ = SceneObject::HierarchyEpoch();
}

Canvas* Graphic::GetCanvas() const {
  Place();
  return rootCanvas_;
}

bool Graphic::OutsideCanvases() const {
  Place();
  return !rootCanvas_ && !rootHasCanvas_;
}

void Graphic::OnEnable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->AddGraphic(*this);
}

void Graphic::OnDisable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->RemoveGraphic(*this);
}

RectTransform* Graphic::Rect() const { return ComponentAs<RectTransform>(&GetTransform()); }

}  // namespace engine
