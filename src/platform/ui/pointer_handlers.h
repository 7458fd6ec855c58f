// Pointer callbacks that components may implement directly. The pointer
// dispatcher finds them with dynamic_cast and calls them, through the
// engine's callback guard, on active and enabled components only.
#pragma once
#include "platform/ui/event_data.h"

namespace engine {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// For components that implement a handler but want only some events, some
// of the time (an event trigger list without a drag entry, a label without
// links): the dispatcher then treats them as not handling the others.
class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool AcceptsPointerEvent(PointerEventKind kind) const = 0;
};

// Screen areas that take a whole press before the UI sees it: the
// on-screen joystick, an open drop-down's list. When a pointer goes down
// where a claimer `ClaimsPress`, that pointer belongs to it until it lifts:
// its down, moves and up go to the claimer alone, never to the UI under it.
// Other pointers are unaffected. A component registers itself with the UI
// system's pointer dispatcher (AddClaimer) while it can claim.
class IPointerClaimer {
 public:
  virtual ~IPointerClaimer() = default;
  virtual bool ClaimsPress(Vec2 screen) const = 0;
  virtual void OnClaimedDown(PointerEventData& data) = 0;
  virtual void OnClaimedMove(PointerEventData& /*data*/) {}
  virtual void OnClaimedUp(PointerEventData& /*data*/) {}
};

class Component;
class Engine;

// True when `c` is active and enabled, implements the handler for `kind`
// and (if it filters) accepts it.
bool HandlesPointerEvent(const Component& c, PointerEventKind kind);
// Calls the handler of `kind` on every component of `o` that handles it.
// Returns true when at least one did.
bool SendPointerEvent(Engine& e, SceneObject& o, PointerEventKind kind, PointerEventData& data);
// The first object from `from` up the hierarchy with a handler of `kind`.
SceneObject* FindPointerHandler(SceneObject* from, PointerEventKind kind);

}  // namespace engine
