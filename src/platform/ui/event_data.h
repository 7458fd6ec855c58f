// Payloads of UI events. Handlers bound from scene data take
// `BaseEventData*` and cast to `PointerEventData` when they need pointer data.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/event.h"
#include "platform/scene/scene_object.h"

namespace engine {

struct BaseEventData : EventData {
  // A handler may mark the event as dealt with; the dispatcher only reports it.
  bool used = false;
  void Use() { used = true; }
};

// One pointer press, from down to up; the same object is updated and passed
// to every handler of that press. Each pointer (the mouse, each finger) has
// its own.
struct PointerEventData : BaseEventData {
  int pointerId = 0;         // 0 the mouse, 1.. the fingers (see Input)
  Vec2 position;             // screen pixels, origin bottom left
  Vec2 delta;                // movement since the previous event delivered to this press
  Vec2 pressPosition;        // where the press began
  Ref<SceneObject> pressed;  // receives down, up and click
  Ref<SceneObject> dragged;  // receives begin drag, drag and end drag
  Ref<SceneObject> hovered;  // topmost raycast target under the pointer now
  bool dragging = false;     // a drag began during this press
};

}  // namespace engine
