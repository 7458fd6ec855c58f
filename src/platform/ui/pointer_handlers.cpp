/*
 * Maps each event kind to a handler interface, a callback name and a call, through three switches
 * that must stay in step. HandlesPointerEvent is the one test of whether a component takes an
 * event; the search up the hierarchy and the delivery both rely on it, so an object that was found
 * has a willing component unless state changes before the send.
 */
#include "platform/ui/pointer_handlers.h"

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"

namespace engine {

namespace {

template <class H>
bool Implements(const Component& c) {
  return dynamic_cast<const H*>(&c) != nullptr;
}

bool ImplementsKind(const Component& c, PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::PointerDown: return Implements<IPointerDownHandler>(c);
    case PointerEventKind::PointerUp: return Implements<IPointerUpHandler>(c);
    case PointerEventKind::PointerClick: return Implements<IPointerClickHandler>(c);
    case PointerEventKind::BeginDrag: return Implements<IBeginDragHandler>(c);
    case PointerEventKind::Drag: return Implements<IDragHandler>(c);
    case PointerEventKind::EndDrag: return Implements<IEndDragHandler>(c);
  }
  return false;
}

const char* CallbackName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::PointerDown: return "OnPointerDown";
    case PointerEventKind::PointerUp: return "OnPointerUp";
    case PointerEventKind::PointerClick: return "OnPointerClick";
    case PointerEventKind::BeginDrag: return "OnBeginDrag";
    case PointerEventKind::Drag: return "OnDrag";
    case PointerEventKind::EndDrag: return "OnEndDrag";
  }
  return "?";
}

// The reference casts throw std::bad_cast when the interface is missing, so HandlesPointerEvent
// must have accepted the same kind first.
void Call(Component& c, PointerEventKind kind, PointerEventData& d) {
  switch (kind) {
    case PointerEventKind::PointerDown: dynamic_cast<IPointerDownHandler&>(c).OnPointerDown(d); break;
    case PointerEventKind::PointerUp: dynamic_cast<IPointerUpHandler&>(c).OnPointerUp(d); break;
    case PointerEventKind::PointerClick: dynamic_cast<IPointerClickHandler&>(c).OnPointerClick(d); break;
    case PointerEventKind::BeginDrag: dynamic_cast<IBeginDragHandler&>(c).OnBeginDrag(d); break;
    case PointerEventKind::Drag: dynamic_cast<IDragHandler&>(c).OnDrag(d); break;
    case PointerEventKind::EndDrag: dynamic_cast<IEndDragHandler&>(c).OnEndDrag(d); break;
  }
}

}  // namespace

bool HandlesPointerEvent(const Component& c, PointerEventKind kind) {
  if (!c.IsActiveAndEnabled() || !ImplementsKind(c, kind)) return false;
  auto* filter = dynamic_cast<const IPointerEventFilter*>(&c);
  // A component without a filter takes every kind it implements.
  return !filter || filter->AcceptsPointerEvent(kind);
}

bool SendPointerEvent(Engine& e, SceneObject& o, PointerEventKind kind, PointerEventData& data) {
  // A handler may add or destroy components: go by a snapshot of references.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o.Components())
    if (HandlesPointerEvent(*c, kind)) targets.emplace_back(c.get());
  bool any = false;
  for (auto& r : targets) {
    Component* c = r.Get();
    // Tested again because an earlier callback in this loop may have destroyed or disabled this
    // component, or changed what its filter accepts. Components added by a callback are not in the
    // snapshot and miss this event.
    if (!c || !HandlesPointerEvent(*c, kind)) continue;
    // Set before the guarded call, so the result says that a handler was reached, not that it
    // succeeded.
    any = true;
    e.Guard(c, CallbackName(kind), [&] { Call(*c, kind, data); });
  }
  return any;
}

// The search includes `from` itself, and a null `from` gives null. An object whose handlers are
// all disabled or filtered out is passed over in favour of its ancestors.
SceneObject* FindPointerHandler(SceneObject* from, PointerEventKind kind) {
  for (SceneObject* o = from; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (HandlesPointerEvent(*c, kind)) return o;
  return nullptr;
}

}  // namespace engine
