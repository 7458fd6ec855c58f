/*
 * Keeps a chosen index, its caption and an open or closed list. Show registers the drop-down as a
 * pointer claimer and Hide removes it, so a press on the open list arrives at OnClaimedDown, where
 * RowAt turns the position into a row for Select. RowAt works from ListRect, so hits follow the
 * same rectangle that is handed out for drawing.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Dropdown::Reflect(TypeBuilder<Dropdown>& b) {
  // The value property writes without notifying, so setting it this way fires no onValueChanged.
  b.Field("options", &Dropdown::options)
      .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify)
      .Field("captionText", &Dropdown::captionText)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Handler("SetValue", &Dropdown::SetValue)
      .Handler("Select", &Dropdown::Select)
      .Handler("Show", &Dropdown::Show)
      .Handler("Hide", &Dropdown::Hide);
}

int Dropdown::Value() const { return options.empty() ? 0 : std::clamp(value_, 0, int(options.size()) - 1); }

void Dropdown::SetValueWithoutNotify(int v) {
  // Stored unclamped: 2 set while options is empty reads as 0, then as 2 once three options exist.
  value_ = v;
  ShowCaption();
}

void Dropdown::SetValue(int v) {
  int before = Value();
  value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  ShowCaption();
  // Compares clamped values, so picking the current option again fires nothing.
  if (Value() != before) onValueChanged.Invoke(Value());
}

void Dropdown::Show() {
  if (!IsInteractable()) return;
  expanded_ = true;
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().AddClaimer(*this);
}

void Dropdown::Hide() {
  expanded_ = false;
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->Pointer().RemoveClaimer(*this);
}

void Dropdown::Select(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::OnEnable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->AddDropdown(*this);
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->RemoveDropdown(*this);
  // Closes the list too, so enabling the drop-down again doesn't bring it back open.
  Hide();
}

bool Dropdown::ListRect(DropdownListRect& out) const {
  const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
  if (!rt || options.empty()) return false;
  const Canvas* canvas = Canvas::RootOf(Owner());
  Vec3 c[4];
  rt->WorldCorners(c);
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Vec3& w : c) {
    Vec3 s = canvas ? canvas->WorldToScreen(w) : w;
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  out.rowHeight = std::max(hi.y - lo.y, 36.0f);
  const float height = out.rowHeight * float(options.size());
  out.max = {hi.x, lo.y};
  out.min = {lo.x, lo.y - height};
  // With the rectangle at y 40 to 80 and three options, the list would reach down to -80, so it
  // spans 80 to 200 instead.
  if (out.min.y < 0) {  // no room below: open upwards
    out.min = {lo.x, hi.y};
    out.max = {hi.x, hi.y + height};
  }
  return true;
}

int Dropdown::RowAt(Vec2 at) const {
  DropdownListRect l;
  if (!IsActiveAndEnabled() || !expanded_ || !ListRect(l)) return -1;
  if (at.x < l.min.x || at.x > l.max.x || at.y < l.min.y || at.y > l.max.y) return -1;
  // Rows count down from the top. The clamp matters on the bottom edge, where 120 / 40 gives 3 for
  // a three-row list and becomes 2.
  return std::clamp(int((l.max.y - at.y) / l.rowHeight), 0, int(options.size()) - 1);
}

void Dropdown::OnClaimedDown(PointerEventData& data) {
  if (int row = RowAt(data.position); row >= 0) Select(row);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_) Hide();
  else Show();
}

void Dropdown::ShowCaption() {
  Text* label = captionText.Get();
  // With no options the caption keeps its old text.
  if (label && !options.empty()) label->text = options[size_t(Value())];
}

}  // namespace engine
