// A button that holds a key of the keyboard while a finger holds it: for
// touch screens, where scenes read keys (the number keys that drive the
// sea's shark) and phones have none. The key goes down the frame after the
// press and up the frame after the last finger on it lifts, exactly as a
// real key would, so a tap holds it for one frame. Hiding or disabling the
// button lets the key go.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class KeyButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(KeyButton, Component)
 public:
  static void Reflect(TypeBuilder<KeyButton>& b);

  std::string key;  // a key name of the input ("1", "space", "left", ...)

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override;

  bool IsHeld() const { return fingers_ != 0; }

 private:
  unsigned fingers_ = 0;  // bit i: pointer i holds the button
  std::string heldKey_;   // the key pressed (the field may change meanwhile)
};

}  // namespace engine
