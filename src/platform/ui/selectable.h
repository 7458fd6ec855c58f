// Base of the controls (button, slider, input field, drop-down). A control
// is interactable when its own flag is set, every canvas group above allows
// interaction, and it is active and enabled. Pressed and disabled looks are
// the front end's, from IsPressed() and IsInteractable().
#pragma once
#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Canvas;
class RectTransform;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(Selectable, Component)
 public:
  static void Reflect(TypeBuilder<Selectable>& b);

  bool interactable = true;

  void SetInteractable(bool v) { interactable = v; }
  bool IsInteractable() const;
  // Held down by the pointer right now.
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override { pressed_ = false; }

 protected:
  Selectable() = default;
  // The pointer position in this object's rect (local coordinates).
  bool PointerLocal(const PointerEventData& data, Vec2& local) const;

 private:
  bool pressed_ = false;
};

}  // namespace engine
