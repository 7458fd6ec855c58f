#include "platform/joystick/joystick.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/input/input.h"
#include "platform/joystick/joystick_system.h"
#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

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
}

void Joystick::OnDisable() {
  if (auto* s = GetEngine().GetSystem<JoystickSystem>()) s->Remove(*this);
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
    return std::max(1.0f, std::min(s.x, s.y) * 0.5f);
  }
  return 100;
}

void Joystick::Release() {
  held_ = false;
  value_ = {};
  Input& in = GetEngine().GetInput();
  in.SetAxis(horizontalAxis, 0);
  in.SetAxis(verticalAxis, 0);
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({0, 0, h->LocalPosition().z});
}

void Joystick::Apply(Input& input, Vec2 pointer) {
  const float r = ScreenRadius();
  Vec2 v = (pointer - ScreenCenter()) / r;
  float len = v.Length();
  if (len > 1) v = v / len, len = 1;
  value_ = len < deadZone ? Vec2{} : v;
  input.SetAxis(horizontalAxis, value_.x);
  input.SetAxis(verticalAxis, value_.y);
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({v.x * r, v.y * r, h->LocalPosition().z});
}

void Joystick::Feed(Input& input) {
  for (const PointerEvent& e : input.PointerEvents()) {
    if (e.type == PointerEventType::Down && !held_) {
      bool inside = false;
      if (auto* rt = dynamic_cast<const RectTransform*>(&GetTransform())) {
        Bounds b = rt->WorldBounds();
        inside = e.position.x >= b.min.x && e.position.x <= b.max.x && e.position.y >= b.min.y &&
                 e.position.y <= b.max.y;
      } else {
        inside = (e.position - ScreenCenter()).Length() <= ScreenRadius();
      }
      if (!inside) continue;
      held_ = true;
      Apply(input, e.position);
    } else if (e.type == PointerEventType::Move && held_) {
      Apply(input, e.position);
    } else if (e.type == PointerEventType::Up && held_) {
      Release();
    }
  }
  // Keep the axes while held, whatever the keys did this frame.
  if (held_) {
    input.SetAxis(horizontalAxis, value_.x);
    input.SetAxis(verticalAxis, value_.y);
  }
}

}  // namespace engine
