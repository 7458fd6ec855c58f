/*
 * Routes pointer clicks and the reflected handler through one Press, so both obey the same
 * interactable check.
 */
#include "platform/ui/button.h"

#include "platform/reflect/builder.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& b) {
  b.Field("onClick", &Button::onClick).Handler("Press", &Button::Press).Fires("onClick");
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
