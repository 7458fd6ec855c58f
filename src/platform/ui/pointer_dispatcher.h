// Turns the frame's pointer events into UI events.
//
// Down: the topmost raycast target under the pointer is hit; the pressed
// object is the first object from the hit up the hierarchy with a
// pointer-down handler, else the first with a click handler; the drag
// object is the first with any drag handler. Down goes to the pressed one.
// Move while held: once the pointer is 5 pixels or more from the press,
// BeginDrag then Drag go to the drag object (wherever the pointer is now);
// the first Drag's delta is the movement since the press, so a drag's
// deltas add up to the pointer's path. Up: a move to the release point
// first, then PointerUp to the pressed object, PointerClick to it if no drag
// began and the release is over it (its click handler is the first one up
// from the hit), and EndDrag to the drag object if a drag began.
#pragma once
#include "platform/input/input.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Engine;
class UiSystem;

class PointerDispatcher {
 public:
  static constexpr float kDragThreshold = 5;  // screen pixels

  PointerDispatcher(Engine& e, UiSystem& ui) : engine_(e), ui_(ui) {}
  void Handle(const PointerEvent& ev);
  bool IsHeld() const { return held_; }
  // The current (or last) press.
  const PointerEventData& Data() const { return data_; }
  // Forgets the press without sending anything (scene teardown).
  void Reset();

 private:
  void Down(Vec2 at);
  void Move(Vec2 at);
  void Up(Vec2 at);
  SceneObject* Hit(Vec2 at);
  void Send(const Ref<SceneObject>& to, PointerEventKind kind);

  Engine& engine_;
  UiSystem& ui_;
  PointerEventData data_;
  Vec2 lastDelivered_;  // where the previous event of this press was delivered
  bool held_ = false;
};

}  // namespace engine
