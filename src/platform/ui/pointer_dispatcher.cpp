/*
 * Turns raw pointer events into the events UI handlers receive, keeping one Press for each pointer
 * id. Down offers the press to the claimers first; a claimed press goes to its claimer alone until
 * it lifts. Otherwise Down fixes the objects that get the press and drag events, while `hovered`
 * follows the pointer, and Up compares the two to decide on a click.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

// The nearest object upwards that handles one of the three drag events receives them all, so a
// trigger listing only Drag can still be dragged.
SceneObject* FindDragHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (HandlesPointerEvent(*c, PointerEventKind::BeginDrag) || HandlesPointerEvent(*c, PointerEventKind::Drag) ||
          HandlesPointerEvent(*c, PointerEventKind::EndDrag))
        return o;
  return nullptr;
}

IPointerClaimer* AsClaimer(Component* c) {
  return c && c->IsActiveAndEnabled() ? dynamic_cast<IPointerClaimer*>(c) : nullptr;
}

}  // namespace

void PointerDispatcher::Handle(const PointerEvent& ev) {
  if (!IsPointerId(ev.id)) return;
  Press& p = presses_[size_t(ev.id)];
  p.data.pointerId = ev.id;
  switch (ev.type) {
    case PointerEventType::Down: Down(p, ev.position); break;
    case PointerEventType::Move: Move(p, ev.position); break;
    case PointerEventType::Up: Up(p, ev.position); break;
  }
}

bool PointerDispatcher::IsHeld(int id) const { return IsPointerId(id) && presses_[size_t(id)].held; }

bool PointerDispatcher::IsClaimed(int id) const { return IsHeld(id) && presses_[size_t(id)].claimed; }

const PointerEventData& PointerDispatcher::Data(int id) const {
  // An id out of range reads the mouse's data, so there is an object to refer to in either case.
  return presses_[size_t(IsPointerId(id) ? id : kMousePointer)].data;
}

void PointerDispatcher::Reset() {
  for (size_t i = 0; i < presses_.size(); ++i) {
    presses_[i] = Press{};
    // A fresh Press has pointer id 0, so each slot needs its own id back.
    presses_[i].data.pointerId = int(i);
  }
}

void PointerDispatcher::AddClaimer(Component& c) {
  // Prevents a double entry and moves a claimer added again to the end, where Claim asks it first.
  RemoveClaimer(c);
  claimers_.emplace_back(&c);
}

void PointerDispatcher::RemoveClaimer(Component& c) {
  std::erase_if(claimers_, [&](const Ref<Component>& r) { return !r || r.Get() == &c; });
}

SceneObject* PointerDispatcher::Hit(Vec2 at) {
  Graphic* g = ui_.Raycast(at);
  return g ? &g->Owner() : nullptr;
}

void PointerDispatcher::Send(Press& p, const Ref<SceneObject>& to, PointerEventKind kind) {
  if (SceneObject* o = to.Get()) SendPointerEvent(engine_, *o, kind, p.data);
}

bool PointerDispatcher::Claim(Press& p, Vec2 at) {
  auto claimers = claimers_;  // a claimer may add or remove others
  // The claimer added last is asked first, and the first to accept ends the search.
  for (auto it = claimers.rbegin(); it != claimers.rend(); ++it) {
    Component* c = it->Get();
    IPointerClaimer* claimer = AsClaimer(c);
    if (!claimer) continue;
    bool takes = false;
    engine_.Guard(c, "ClaimsPress", [&] { takes = claimer->ClaimsPress(at); });
    if (!takes) continue;
    p.claimer.Reset(c);
    p.claimed = true;
    return true;
  }
  return false;
}

void PointerDispatcher::ToClaimer(Press& p, PointerEventType type) {
  Component* c = p.claimer.Get();
  IPointerClaimer* claimer = AsClaimer(c);
  if (!claimer) return;  // gone or disabled: the pointer stays its own until it lifts
  switch (type) {
    case PointerEventType::Down: engine_.Guard(c, "OnClaimedDown", [&] { claimer->OnClaimedDown(p.data); }); break;
    case PointerEventType::Move: engine_.Guard(c, "OnClaimedMove", [&] { claimer->OnClaimedMove(p.data); }); break;
    case PointerEventType::Up: engine_.Guard(c, "OnClaimedUp", [&] { claimer->OnClaimedUp(p.data); }); break;
  }
}

void PointerDispatcher::Down(Press& p, Vec2 at) {
  // Ending at the last delivered position adds no movement to the old press, so it cannot start a
  // drag.
  if (p.held) Up(p, p.lastDelivered);  // a lost release: end the old press first
  const int id = p.data.pointerId;
  p = Press{};
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = at;
  p.held = true;
  p.lastDelivered = at;
  // A claimed press returns before the raycast, leaving pressed, dragged and hovered empty.
  if (Claim(p, at)) return ToClaimer(p, PointerEventType::Down);
  SceneObject* hit = Hit(at);
  p.data.hovered.Reset(hit);
  SceneObject* press = FindPointerHandler(hit, PointerEventKind::PointerDown);
  // An object that takes only clicks must become `pressed` too, or Up would have nothing to send
  // the click to.
  if (!press) press = FindPointerHandler(hit, PointerEventKind::PointerClick);
  p.data.pressed.Reset(press);
  p.data.dragged.Reset(FindDragHandler(hit));
  Send(p, p.data.pressed, PointerEventKind::PointerDown);
}

void PointerDispatcher::Move(Press& p, Vec2 at) {
  if (p.held && p.claimed) {
    p.data.delta = at - p.lastDelivered;
    p.data.position = p.lastDelivered = at;
    return ToClaimer(p, PointerEventType::Move);
  }
  p.data.position = at;
  p.data.hovered.Reset(Hit(at));
  if (!p.held || !p.data.dragged) return;
  if (!p.data.dragging) {
    // Measured from where the press began, so slow movement adds up. lastDelivered stays put
    // meanwhile.
    if ((at - p.data.pressPosition).Length() < kDragThreshold) return;
    p.data.dragging = true;
    // The first delta covers the whole way from the press: if the threshold is passed 12 pixels to
    // the right, BeginDrag and the Drag after it both carry 12.
    p.data.delta = at - p.lastDelivered;
    Send(p, p.data.dragged, PointerEventKind::BeginDrag);
  } else if (at == p.lastDelivered) {
    return;
  }
  p.data.delta = at - p.lastDelivered;
  p.lastDelivered = at;
  Send(p, p.data.dragged, PointerEventKind::Drag);
}

void PointerDispatcher::Up(Press& p, Vec2 at) {
  if (!p.held) {
    p.data.position = at;
    return;
  }
  // Has to run while `held` is still true, or Move would stop early. It brings `hovered` to the
  // release point, and may even begin a drag if the pointer jumped past the threshold.
  Move(p, at);
  p.held = false;
  p.data.delta = {0, 0};
  if (p.claimed) {
    ToClaimer(p, PointerEventType::Up);
    p.claimer.Reset();
    return;
  }
  Send(p, p.data.pressed, PointerEventKind::PointerUp);
  // Read after PointerUp was sent, since a handler may have destroyed the object.
  SceneObject* press = p.data.pressed.Get();
  // Both ends are compared by the object that handles the click, so pressing a button's label and
  // releasing over its icon still counts. A drag rules the click out.
  if (press && !p.data.dragging && FindPointerHandler(p.data.hovered.Get(), PointerEventKind::PointerClick) == press)
    Send(p, p.data.pressed, PointerEventKind::PointerClick);
  if (p.data.dragging) Send(p, p.data.dragged, PointerEventKind::EndDrag);
}

}  // namespace engine
