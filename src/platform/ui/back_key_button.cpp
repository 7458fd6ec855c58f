/*
 * Presses a button in answer to the back key. Each enabled component polls the key in its own
 * Update and works out the winner from the shared enabled_ list, and only the winner goes on. It
 * must then claim the press from the UI system under the current frame number before it calls
 * Press.
 */
#include "platform/ui/back_key_button.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void BackKeyButton::Reflect(TypeBuilder<BackKeyButton>& b) { b.Field("priority", &BackKeyButton::priority); }

void BackKeyButton::OnEnable() { enabled_.push_back(this); }

void BackKeyButton::OnDisable() { std::erase(enabled_, this); }

bool BackKeyButton::CanTakePress() const {
  if (!IsActiveAndEnabled()) return false;
  const Button* b = Owner().GetComponent<Button>();
  return b && b->IsActiveAndEnabled() && b->IsInteractable() && IsUncovered();
}

bool BackKeyButton::IsUncovered() const {
  const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
  const Canvas* canvas = Canvas::RootOf(Owner());
  const UiSystem* ui = GetEngine().GetSystem<UiSystem>();
  if (!rt || !canvas || !ui) return false;
  const Vec3 at = canvas->WorldToScreen(rt->WorldCenter());
  const Graphic* top = ui->Raycast({at.x, at.y});
  // The topmost graphic may be a child, such as a label, so the walk climbs from it towards this
  // object. With nothing hit, the loop is skipped and the button counts as covered.
  for (const SceneObject* o = top ? &top->Owner() : nullptr; o; o = o->Parent())
    if (o == &Owner()) return true;
  return false;
}

BackKeyButton* BackKeyButton::Taker(const Engine& e) {
  BackKeyButton* best = nullptr;
  // The >= lets a later entry replace an equal one: priorities 1, 2, 2 in enable order pick the
  // third.
  for (BackKeyButton* k : enabled_)
    if (&k->GetEngine() == &e && k->CanTakePress() && (!best || k->priority >= best->priority)) best = k;
  return best;
}

void BackKeyButton::Update() {
  Engine& e = GetEngine();
  if (!e.GetInput().GetKeyDown(kBackKey)) return;
  if (Taker(e) != this) return;
  UiSystem* ui = e.GetSystem<UiSystem>();
  if (!ui || !ui->TakeBackKeyPress(e.GetTime().FrameCount())) return;
  Owner().GetComponent<Button>()->Press();
}

}  // namespace engine
