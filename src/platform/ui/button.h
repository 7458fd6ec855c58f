// A push button: a click (press and release over it without a drag)
// invokes onClick while the button is interactable.
#pragma once
#include "platform/reflect/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button, Selectable)
 public:
  static void Reflect(TypeBuilder<Button>& b);

  Event onClick;

  void OnPointerClick(PointerEventData& data) override;
  // What a click does, for code and scene data (nothing unless interactable).
  void Press();
};

}  // namespace engine
