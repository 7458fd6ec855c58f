#include "platform/ui/pointer_dispatcher.h"

#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

SceneObject* FindDragHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (HandlesPointerEvent(*c, PointerEventKind::BeginDrag) || HandlesPointerEvent(*c, PointerEventKind::Drag) ||
          HandlesPointerEvent(*c, PointerEventKind::EndDrag))
        return o;
  return nullptr;
}

}  // namespace

void PointerDispatcher::Handle(const PointerEvent& ev) {
  switch (ev.type) {
    case PointerEventType::Down: Down(ev.position); break;
    case PointerEventType::Move: Move(ev.position); break;
    case PointerEventType::Up: Up(ev.position); break;
  }
}

void PointerDispatcher::Reset() {
  held_ = false;
  data_ = PointerEventData{};
}

SceneObject* PointerDispatcher::Hit(Vec2 at) {
  Graphic* g = ui_.Raycast(at);
  return g ? &g->Owner() : nullptr;
}

void PointerDispatcher::Send(const Ref<SceneObject>& to, PointerEventKind kind) {
  if (SceneObject* o = to.Get()) SendPointerEvent(engine_, *o, kind, data_);
}

void PointerDispatcher::Down(Vec2 at) {
  if (held_) Up(lastDelivered_);  // a lost release: end the old press first
  data_ = PointerEventData{};
  SceneObject* hit = Hit(at);
  data_.position = data_.pressPosition = at;
  data_.hovered.Reset(hit);
  SceneObject* press = FindPointerHandler(hit, PointerEventKind::PointerDown);
  if (!press) press = FindPointerHandler(hit, PointerEventKind::PointerClick);
  data_.pressed.Reset(press);
  data_.dragged.Reset(FindDragHandler(hit));
  held_ = true;
  lastDelivered_ = at;
  Send(data_.pressed, PointerEventKind::PointerDown);
}

void PointerDispatcher::Move(Vec2 at) {
  data_.position = at;
  if (!held_) {
    data_.hovered.Reset(Hit(at));
    return;
  }
  data_.hovered.Reset(Hit(at));
  if (!data_.dragged) return;
  if (!data_.dragging) {
    if ((at - data_.pressPosition).Length() < kDragThreshold) return;
    data_.dragging = true;
    data_.delta = at - lastDelivered_;
    Send(data_.dragged, PointerEventKind::BeginDrag);
  } else if (at == lastDelivered_) {
    return;
  }
  data_.delta = at - lastDelivered_;
  lastDelivered_ = at;
  Send(data_.dragged, PointerEventKind::Drag);
}

void PointerDispatcher::Up(Vec2 at) {
  if (!held_) {
    data_.position = at;
    return;
  }
  Move(at);
  held_ = false;
  data_.delta = {0, 0};
  Send(data_.pressed, PointerEventKind::PointerUp);
  SceneObject* press = data_.pressed.Get();
  if (press && !data_.dragging &&
      FindPointerHandler(data_.hovered.Get(), PointerEventKind::PointerClick) == press)
    Send(data_.pressed, PointerEventKind::PointerClick);
  if (data_.dragging) Send(data_.dragged, PointerEventKind::EndDrag);
}

}  // namespace engine
