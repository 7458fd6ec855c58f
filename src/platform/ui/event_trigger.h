// A list of pointer events and what each calls, configured in scene data:
//   {"type": "EventTrigger", "triggers": [
//     {"eventID": "Drag", "callback": [{"target": "/Canvas/Tool#ToolDrage", "method": "OnUIDrag"}]}]}
// A handler bound without "arg" that takes BaseEventData* receives the
// pointer data. A disabled trigger delivers nothing, and an object counts
// as handling only the events its trigger lists.
#pragma once
#include <vector>

#include "platform/reflect/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

template <class S>
class StructBuilder;

struct EventTriggerEntry {
  static constexpr const char* kStructName = "EventTriggerEntry";
  static void Reflect(StructBuilder<EventTriggerEntry>& b);
  PointerEventKind eventID = PointerEventKind::PointerClick;
  EventOf<BaseEventData*> callback;
};

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
  ENGINE_COMPONENT(EventTrigger, Component)
 public:
  static void Reflect(TypeBuilder<EventTrigger>& b);

  std::vector<EventTriggerEntry> triggers;

  // The callback of the first entry for `kind`, added when missing (code
  // that wires triggers without scene data).
  EventOf<BaseEventData*>& Entry(PointerEventKind kind);

  bool AcceptsPointerEvent(PointerEventKind kind) const override;
  void OnPointerDown(PointerEventData& d) override { Fire(PointerEventKind::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(PointerEventKind::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(PointerEventKind::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(PointerEventKind::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(PointerEventKind::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(PointerEventKind::EndDrag, d); }

 private:
  void Fire(PointerEventKind kind, BaseEventData& data);
};

}  // namespace engine
