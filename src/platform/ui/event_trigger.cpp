#include "platform/ui/event_trigger.h"

#include "platform/reflect/builder.h"

namespace engine {

void EventTriggerEntry::Reflect(StructBuilder<EventTriggerEntry>& b) {
  b.Field("eventID", &EventTriggerEntry::eventID).Field("callback", &EventTriggerEntry::callback);
}

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& b) { b.Field("triggers", &EventTrigger::triggers); }

EventOf<BaseEventData*>& EventTrigger::Entry(PointerEventKind kind) {
  for (auto& e : triggers)
    if (e.eventID == kind) return e.callback;
  triggers.push_back({kind, {}});
  return triggers.back().callback;
}

bool EventTrigger::AcceptsPointerEvent(PointerEventKind kind) const {
  for (const auto& e : triggers)
    if (e.eventID == kind) return true;
  return false;
}

void EventTrigger::Fire(PointerEventKind kind, BaseEventData& data) {
  // Index loop: a callback may add entries. Each entry checks again that
  // the trigger is still on, so switching it off stops the rest.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (!IsActiveAndEnabled()) return;
    if (triggers[i].eventID == kind) triggers[i].callback.Invoke(&data);
  }
}

}  // namespace engine
