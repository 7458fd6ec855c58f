/*
 * Holds the state that controls share: whether they may be used, and whether a press is under way.
 * Derived controls that override the pointer callbacks must call these versions to keep the
 * pressed state right.
 */
#include "platform/ui/selectable.h"

#include "platform/reflect/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

void Selectable::Reflect(TypeBuilder<Selectable>& b) {
  b.Field("interactable", &Selectable::interactable).Handler("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::On(Owner()).interactable;
}

// Decided once per press: a control that becomes interactable while held does not turn pressed.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

bool Selectable::PointerLocal(const PointerEventData& data, Vec2& local) const {
  auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
  Canvas* canvas = Canvas::RootOf(Owner());
  // `local` may be used only when this returns true.
  return rt && canvas && ScreenToRectLocal(*canvas, *rt, data.position, local);
}

}  // namespace engine
