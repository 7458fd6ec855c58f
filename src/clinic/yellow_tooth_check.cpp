/*
 * Collects the teeth under its owner and polls them until each has been seen clean, then swaps the
 * Previous step for the Next one. Start builds the list and launches CheckLoop, which calls Check
 * at once and then every half second until it returns true.
 */
#include "clinic/yellow_tooth_check.h"

#include <stdexcept>

#include "platform/core/log.h"

using namespace engine;

void YellowToothCheck::Reflect(TypeBuilder<YellowToothCheck>& b) {
  b.Field("Next", &YellowToothCheck::Next).Field("Previous", &YellowToothCheck::Previous);
}

void YellowToothCheck::Start() {
  size_t n = Owner().ChildCount();
  if (n < 2)
    throw std::out_of_range(Owner().Path() + " needs its teeth plus two further children, it has " + std::to_string(n));
  YellowTeeth.clear();
  // Written as i + 2 < n to leave out the last two children: ten children give teeth 0 to 7.
  for (size_t i = 0; i + 2 < n; ++i) YellowTeeth.emplace_back(Owner().Child(i));
  StartSequence(CheckLoop(), "CheckLoop");
}

Sequence YellowToothCheck::CheckLoop() {
  while (!Check()) co_await Wait::Seconds(0.5);
}

// A tooth is clean when its first child's alpha is 0 or less, so each tooth needs a child with an
// Image. `cleaned` lasts between calls, so a tooth once recorded stays counted.
bool YellowToothCheck::Check() {
  for (auto& toothRef : YellowTeeth) {
    SceneObject& tooth = *toothRef;
    if (tooth.Child(0)->Require<Image>().color.a > 0) continue;
    if (cleaned.empty()) {
      cleaned.emplace_back(&tooth.Require<Image>());
      Log::Info("I am here trying to add");
    } else {
      bool matched = false;
      // Compares owners so that a tooth found clean on every poll is recorded once; otherwise one
      // tooth alone could fill the count.
      for (auto& c : cleaned)
        if (c && &c->Owner() == &tooth) {
          Log::Info("Trying to Compaire here with bool True");
          matched = true;
        }
      if (!matched) cleaned.emplace_back(&tooth.Require<Image>());
    }
    if (cleaned.size() == YellowTeeth.size()) {
      Next->SetActive(true);
      Previous->SetActive(false);
      return true;
    }
  }
  return false;
}
