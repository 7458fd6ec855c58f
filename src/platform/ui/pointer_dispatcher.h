// Turns the frame's pointer events into UI events, for every pointer (the
// mouse and up to kMaxTouches fingers) on its own: each has its own press,
// drag threshold, pressed and dragged objects and release, so one finger
// can hold a drag while another taps a button.
//
// Down: a claimer (IPointerClaimer: the joystick, an open drop-down list)
// that claims the point takes the pointer until it lifts, and the UI never
// sees it. Otherwise the topmost raycast target under the pointer is hit;
// the pressed object is the first object from the hit up the hierarchy with
// a pointer-down handler, else the first with a click handler; the drag
// object is the first with any drag handler. Down goes to the pressed one.
// Move while held: once the pointer is 5 pixels or more from its press,
// BeginDrag then Drag go to the drag object (wherever the pointer is now);
// the first Drag's delta is the movement since the press, so a drag's
// deltas add up to the pointer's path. Up: a move to the release point
// first, then PointerUp to the pressed object, PointerClick to it if no drag
// began and the release is over it (its click handler is the first one up
// from the hit), and EndDrag to the drag object if a drag began.
#pragma once
#include <array>
#include <vector>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Component;
class Engine;
class UiSystem;

class PointerDispatcher {
 public:
  static constexpr float kDragThreshold = 5;  // screen pixels

  PointerDispatcher(Engine& e, UiSystem& ui) : engine_(e), ui_(ui) {}
  void Handle(const PointerEvent& ev);
  bool IsHeld(int id = kMousePointer) const;
  // Held and taken by a claimer (not seen by the UI).
  bool IsClaimed(int id) const;
  // The current (or last) press of a pointer.
  const PointerEventData& Data(int id = kMousePointer) const;
  // Forgets every press without sending anything (scene teardown).
  void Reset();

  // `c` must implement IPointerClaimer. Claimers added later are asked
  // first (an open list above a stick). Adding twice is harmless.
  void AddClaimer(Component& c);
  void RemoveClaimer(Component& c);

 private:
  struct Press {
    PointerEventData data;
    Vec2 lastDelivered;  // where the previous event of this press was delivered
    bool held = false;
    Ref<Component> claimer;  // set while a claimer owns the press
    bool claimed = false;    // owned by a claimer (even one gone since)
  };

  void Down(Press& p, Vec2 at);
  void Move(Press& p, Vec2 at);
  void Up(Press& p, Vec2 at);
  bool Claim(Press& p, Vec2 at);
  void ToClaimer(Press& p, PointerEventType type);
  SceneObject* Hit(Vec2 at);
  void Send(Press& p, const Ref<SceneObject>& to, PointerEventKind kind);

  Engine& engine_;
  UiSystem& ui_;
  std::array<Press, kMaxTouches + 1> presses_;
  std::vector<Ref<Component>> claimers_;
};

}  // namespace engine
