// An editable text. A click focuses it while interactable; the front end
// types into the focused field through SetText / AppendText / Backspace and
// ends editing with Deactivate. The label (textComponent) shows the text.
#pragma once
#include <string>

#include "platform/core/slot_list.h"
#include "platform/reflect/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(InputField, Selectable)
 public:
  static void Reflect(TypeBuilder<InputField>& b);

  std::string text;
  int characterLimit = 0;  // 0: no limit; counts bytes
  Ref<Text> textComponent;
  EventOf<std::string> onValueChanged;
  EventOf<std::string> onEndEdit;

  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  void AppendText(const std::string& more) { SetText(text + more); }
  void Backspace();
  bool IsFocused() const { return focused_; }
  void Activate();    // focus, if interactable
  void Deactivate();  // unfocus; invokes onEndEdit when it was focused

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData&) override { Activate(); }

 private:
  void ShowText();
  bool focused_ = false;
  friend class UiSystem;
  uint32_t listSlot_ = kNoSlot;  // in the UI system's list while enabled
};

}  // namespace engine
