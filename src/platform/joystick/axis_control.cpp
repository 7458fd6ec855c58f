/*
 * Runs the press, drag and release cycle of an on-screen control and leaves its value to the
 * subclass hooks. OnEnable lists it with the axis-control system and the pointer dispatcher; a
 * claimed press then calls Follow before WriteAxes, and moves of the same pointer repeat that
 * pair. Release, a lifted finger and disabling while held all end in LetGo.
 */
#include "platform/joystick/axis_control.h"

#include "platform/input/input.h"
#include "platform/joystick/axis_control_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void AxisControl::Reflect(TypeBuilder<AxisControl>& b) {
  b.Field("pressedScale", &AxisControl::pressedScale)
      .Field("onPress", &AxisControl::onPress)
      .Field("onRelease", &AxisControl::onRelease)
      .Handler("Release", &AxisControl::Release);
}

void AxisControl::OnEnable() {
  if (auto* s = GetEngine().GetSystem<AxisControlSystem>()) s->Add(*this);
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().AddClaimer(*this);
}

void AxisControl::OnDisable() {
  if (auto* s = GetEngine().GetSystem<AxisControlSystem>()) s->Remove(*this);
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().RemoveClaimer(*this);
  if (held_) LetGo(false);
}

Vec2 AxisControl::ScreenCenter() const {
  if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) return rt->WorldCenter().xy();
  return GetTransform().Position().xy();
}

Vec2 AxisControl::ScreenSize() const {
  if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) return rt->WorldBounds().Size().xy();
  return {100, 100};
}

void AxisControl::Release() { LetGo(true); }

void AxisControl::LetGo(bool notify) {
  const bool wasHeld = held_;
  // restScale_ is only captured by a press, so an idle control must not apply it: it could undo a
  // scale set since.
  if (wasHeld) GetTransform().SetLocalScale(restScale_);
  // Cleared before KeepAll below, or a pedal would still count as held and write its value back
  // over the 0.
  held_ = false;
  pointer_ = -1;
  Input& in = GetEngine().GetInput();
  // Runs even if nothing was held, so a bare Release still zeroes the axes.
  Reset(in);
  // Another control held on the same axes (the other pedal) takes over at
  // once rather than a frame later.
  if (!wasHeld) return;
  if (auto* s = GetEngine().GetSystem<AxisControlSystem>()) s->KeepAll();
  if (notify) onRelease.Invoke();
}

void AxisControl::KeepAxes(Input& input) {
  if (held_) WriteAxes(input);
}

bool AxisControl::ClaimsPress(Vec2 p) const {
  if (held_) return false;
  const Vec2 c = ScreenCenter(), half = ScreenSize() * 0.5f;
  return p.x >= c.x - half.x && p.x <= c.x + half.x && p.y >= c.y - half.y && p.y <= c.y + half.y;
}

void AxisControl::OnClaimedDown(PointerEventData& data) {
  held_ = true;
  pointer_ = data.pointerId;
  // Saved before shrinking, so letting go restores the exact scale. ClaimsPress refuses a held
  // control, which keeps a second press from saving the shrunken scale.
  restScale_ = GetTransform().LocalScale();
  GetTransform().SetLocalScale(restScale_ * pressedScale);
  // The counter is shared by all controls, which makes press orders comparable between them.
  pressOrder_ = ++presses_;
  Follow(data.position);
  WriteAxes(GetEngine().GetInput());
  onPress.Invoke();
}

void AxisControl::OnClaimedMove(PointerEventData& data) {
  if (!held_ || data.pointerId != pointer_) return;
  Follow(data.position);
  WriteAxes(GetEngine().GetInput());
}

void AxisControl::OnClaimedUp(PointerEventData& data) {
  if (held_ && data.pointerId == pointer_) Release();
}

}  // namespace engine
