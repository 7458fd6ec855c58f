#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

namespace engine {

void Dropdown::Reflect(TypeBuilder<Dropdown>& b) {
  b.Field("options", &Dropdown::options)
      .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify)
      .Field("captionText", &Dropdown::captionText)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Handler("SetValue", &Dropdown::SetValue)
      .Handler("Select", &Dropdown::Select)
      .Handler("Show", &Dropdown::Show)
      .Handler("Hide", &Dropdown::Hide);
}

int Dropdown::Value() const {
  return options.empty() ? 0 : std::clamp(value_, 0, int(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = v;
  ShowCaption();
}

void Dropdown::SetValue(int v) {
  int before = Value();
  value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  ShowCaption();
  if (Value() != before) onValueChanged.Invoke(Value());
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Select(int index) {
  SetValue(index);
  expanded_ = false;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_) Hide();
  else Show();
}

void Dropdown::ShowCaption() {
  Text* label = captionText.Get();
  if (label && !options.empty()) label->text = options[size_t(Value())];
}

}  // namespace engine
