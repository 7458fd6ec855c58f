/*
 * Converts a claimed finger's offset from the stick's centre into two axis values and a handle
 * position. The dispatcher asks ClaimsPress, then the down and move callbacks go through Apply,
 * which stores value_; KeepAxes repeats that stored value in later input phases until Release
 * clears it.
 */
#include "platform/joystick/joystick.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/joystick/joystick_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Joystick::Reflect(TypeBuilder<Joystick>& b) {
  b.Field("horizontalAxis", &Joystick::horizontalAxis)
      .Field("verticalAxis", &Joystick::verticalAxis)
      .Field("radius", &Joystick::radius)
      .Field("deadZone", &Joystick::deadZone)
      .Field("handle", &Joystick::handle)
      .Handler("Release", &Joystick::Release);
}

void Joystick::OnEnable() {
  if (auto* s = GetEngine().GetSystem<JoystickSystem>()) s->Add(*this);
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().AddClaimer(*this);
}

void Joystick::OnDisable() {
  if (auto* s = GetEngine().GetSystem<JoystickSystem>()) s->Remove(*this);
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().RemoveClaimer(*this);
  if (held_) Release();
}

Vec2 Joystick::ScreenCenter() const {
  if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) return rt->WorldCenter().xy();
  return GetTransform().Position().xy();
}

float Joystick::ScreenRadius() const {
  if (radius > 0) return radius;
  if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) {
    Vec3 s = rt->WorldBounds().Size();
    // A 200 x 160 rectangle gives 80. The floor of 1 keeps Apply from dividing by zero when the
    // rectangle has no size.
    return std::max(1.0f, std::min(s.x, s.y) * 0.5f);
  }
  return 100;
}

void Joystick::Release() {
  held_ = false;
  pointer_ = -1;
  value_ = {};
  Input& in = GetEngine().GetInput();
  in.SetAxis(horizontalAxis, 0);
  in.SetAxis(verticalAxis, 0);
  // Only x and y return to the middle; z is kept so the handle's depth does not change.
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({0, 0, h->LocalPosition().z});
}

void Joystick::Apply(Input& input, Vec2 pointer) {
  const float r = ScreenRadius();
  Vec2 v = (pointer - ScreenCenter()) / r;
  float len = v.Length();
  // Limits the stick to a circle without changing its direction: with radius 100, an offset of
  // (300, 400) has length 5 and becomes (0.6, 0.8).
  if (len > 1) v = v / len, len = 1;
  // Values past the dead zone are not rescaled, so with 0.1 the output steps from 0 straight to
  // about 0.1.
  value_ = len < deadZone ? Vec2{} : v;
  input.SetAxis(horizontalAxis, value_.x);
  input.SetAxis(verticalAxis, value_.y);
  // Uses v rather than value_, so the handle still follows the finger inside the dead zone where
  // the axes read 0.
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({v.x * r, v.y * r, h->LocalPosition().z});
}

bool Joystick::ClaimsPress(Vec2 p) const {
  if (held_) return false;
  if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) {
    Bounds b = rt->WorldBounds();
    // The rectangle's corners count too, although they lie outside the stick's circle; Apply pulls
    // such a press back to length 1.
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
  }
  return (p - ScreenCenter()).Length() <= ScreenRadius();
}

void Joystick::OnClaimedDown(PointerEventData& data) {
  held_ = true;
  pointer_ = data.pointerId;
  Apply(GetEngine().GetInput(), data.position);
}

void Joystick::OnClaimedMove(PointerEventData& data) {
  if (held_ && data.pointerId == pointer_) Apply(GetEngine().GetInput(), data.position);
}

void Joystick::OnClaimedUp(PointerEventData& data) {
  if (held_ && data.pointerId == pointer_) Release();
}

void Joystick::KeepAxes(Input& input) {
  // An idle stick must write nothing here, or it would wipe out the keys' values every frame.
  if (!held_) return;
  input.SetAxis(horizontalAxis, value_.x);
  input.SetAxis(verticalAxis, value_.y);
}

}  // namespace engine
