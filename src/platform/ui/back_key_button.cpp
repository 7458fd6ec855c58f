#include "platform/ui/back_key_button.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"

namespace engine {

void BackKeyButton::Reflect(TypeBuilder<BackKeyButton>& b) { b.Field("priority", &BackKeyButton::priority); }

void BackKeyButton::OnEnable() { enabled_.push_back(this); }

void BackKeyButton::OnDisable() { std::erase(enabled_, this); }

bool BackKeyButton::CanTakePress() const {
  if (!IsActiveAndEnabled()) return false;
  const Button* b = Owner().GetComponent<Button>();
  return b && b->IsActiveAndEnabled() && b->IsInteractable();
}

BackKeyButton* BackKeyButton::Taker(const Engine& e) {
  BackKeyButton* best = nullptr;
  for (BackKeyButton* k : enabled_)
    if (&k->GetEngine() == &e && k->CanTakePress() && (!best || k->priority >= best->priority)) best = k;
  return best;
}

void BackKeyButton::Update() {
  Engine& e = GetEngine();
  if (!e.GetInput().GetKeyDown(kBackKey)) return;
  const uint64_t frame = e.GetTime().FrameCount();
  if (pressedIn_ == &e && pressedFrame_ == frame) return;
  if (Taker(e) != this) return;
  pressedIn_ = &e;
  pressedFrame_ = frame;
  Owner().GetComponent<Button>()->Press();
}

}  // namespace engine
