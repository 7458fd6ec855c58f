// A choice among `options`. A click opens or closes the list while
// interactable; drawing the list and picking from it is the front end's,
// which calls Select. The caption label shows the chosen option.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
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
  void Hide() { expanded_ = false; }
  // Picks an option and closes the list.
  void Select(int index);

  void OnEnable() override { ShowCaption(); }
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowCaption();
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
