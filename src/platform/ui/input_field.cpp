/*
 * Keeps an input field's text, label and focus in step. SetText leaves trimming and the label to
 * SetTextWithoutNotify, then reports a change; appending and deleting go through it as well.
 * Activate and Deactivate open and close an edit.
 */
#include "platform/ui/input_field.h"

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {

void InputField::Reflect(TypeBuilder<InputField>& b) {
  b.Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Handler("SetText", &InputField::SetText)
      .Handler("Activate", &InputField::Activate)
      .Handler("Deactivate", &InputField::Deactivate);
}

void InputField::SetTextWithoutNotify(std::string t) {
  if (characterLimit > 0 && t.size() > size_t(characterLimit)) {
    // With a limit of 4, "abcé" has 5 bytes and byte 4 is the second half of "é", so the cut moves
    // back to 3 and drops the letter whole.
    size_t cut = size_t(characterLimit);  // back to the start of a code point
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t.resize(cut);
  }
  text = std::move(t);
  ShowText();
}

void InputField::SetText(std::string t) {
  std::string before = text;
  SetTextWithoutNotify(std::move(t));
  // Compared after trimming, so typing into a full field reports nothing.
  if (text != before) onValueChanged.Invoke(text);
}

void InputField::Backspace() {
  if (text.empty()) return;
  // Removes a whole code point: first its continuation bytes, then the lead byte.
  std::string t = text;
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  if (!t.empty()) t.pop_back();
  SetText(t);
}

void InputField::Activate() {
  if (IsInteractable()) focused_ = true;
}

void InputField::Deactivate() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls Deactivate again does not report the end
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text);
}

void InputField::OnEnable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->AddInputField(*this);
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->RemoveInputField(*this);
  // Focus is dropped here without invoking onEndEdit.
  focused_ = false;
}

void InputField::ShowText() {
  if (Text* label = textComponent.Get()) label->text = text;
}

}  // namespace engine
