// Lets the device's back key (Android's back, the browser's back, Escape on
// a desktop) press the button on its object, so every screen's own way
// back answers the back key as well. With several on screen (a panel's
// Close over the screen's Back), the one with the highest `priority` takes
// the press, the latest enabled first among equals: one press, one button.
// Only a button that is active, interactable and not covered can take it:
// a tap on its centre would reach it (an overlay over the screen, such as a
// loading picture or a panel's dimmed backdrop, keeps the back key from the
// buttons under it, as it keeps fingers from them).
#pragma once
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class BackKeyButton : public Component {
  ENGINE_COMPONENT(BackKeyButton, Component)
 public:
  static void Reflect(TypeBuilder<BackKeyButton>& b);

  int priority = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool CanTakePress() const;
  bool IsUncovered() const;
  static BackKeyButton* Taker(const Engine& e);
  static inline std::vector<BackKeyButton*> enabled_;  // in the order they were enabled
};

}  // namespace engine
