// A choice among `options`. A click opens or closes the list while
// interactable. The open list lies under the drop-down's rectangle (above
// it when there is no room below), one row per option; a press on a row
// picks it and closes the list, and that press reaches nothing else (the
// list is a pointer claimer while open). Drawing the list is the front
// end's (ListRect). The caption label shows the chosen option.
#pragma once
#include <string>
#include <vector>

#include "platform/core/slot_list.h"
#include "platform/reflect/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

// The open list on the screen (reference pixels).
struct DropdownListRect {
  Vec2 min, max;  // the whole list
  float rowHeight = 0;
};

class Dropdown : public Selectable, public IPointerClickHandler, public IPointerClaimer {
  ENGINE_COMPONENT(Dropdown, Selectable)
 public:
  static void Reflect(TypeBuilder<Dropdown>& b);

  std::vector<std::string> options;
  Ref<Text> captionText;
  EventOf<int> onValueChanged;

  // The chosen index, clamped to the options (0 when there are none).
  int Value() const;
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // Picks an option and closes the list.
  void Select(int index);

  // Where the list lies when open; false without options or a rectangle.
  bool ListRect(DropdownListRect& out) const;
  // The row of the open list under a screen point, or -1.
  int RowAt(Vec2 screen) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;
  bool ClaimsPress(Vec2 screen) const override { return RowAt(screen) >= 0; }
  void OnClaimedDown(PointerEventData& data) override;

 private:
  void ShowCaption();
  int value_ = 0;
  bool expanded_ = false;
  friend class UiSystem;
  uint32_t listSlot_ = kNoSlot;  // in the UI system's list while enabled
};

}  // namespace engine
