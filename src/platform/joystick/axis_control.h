// An on-screen control that feeds virtual axes while a finger holds it:
// the base of the stick and of the vehicle's pedals and steering wheel. A press inside its
// rectangle takes hold of it (a pointer claimer of the UI's dispatcher, so
// the finger never reaches the UI under it and other fingers act on their
// own); lifting that finger, or hiding the control, lets go and puts its
// axes back to 0. While held, the control's axes are its own every frame,
// whatever the keys did (the axis-control system keeps them).
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Input;

class AxisControl : public Component, public IPointerClaimer {
  ENGINE_COMPONENT(AxisControl, Component)
 public:
  static void Reflect(TypeBuilder<AxisControl>& b);

  // While held the control shrinks to this much of its size, so a child
  // sees it go down under the thumb; 1 keeps it as it is (the steering
  // wheel, whose picture turns instead). Pedals: 0.92.
  float pressedScale = 1;
  Event onPress;  // a finger took hold of the control
  // The finger lifted (or Release was called). Hiding the control lets go
  // too, but quietly: what the event calls may be going away with it.
  Event onRelease;

  void OnEnable() override;
  void OnDisable() override;

  bool IsHeld() const { return held_; }
  // The pointer holding the control, or -1.
  int HeldBy() const { return held_ ? pointer_ : -1; }
  // Rises with every press, so the control pressed last writes last.
  unsigned long long PressOrder() const { return pressOrder_; }
  // The rectangle on the screen (reference pixels).
  Vec2 ScreenCenter() const;
  Vec2 ScreenSize() const;
  // Lets go: the axes go back to 0 (or to another held control's values).
  void Release();

  // The system's input-phase call: a held control keeps its axes.
  void KeepAxes(Input& input);

  bool ClaimsPress(Vec2 screen) const override;
  void OnClaimedDown(PointerEventData& data) override;
  void OnClaimedMove(PointerEventData& data) override;
  void OnClaimedUp(PointerEventData& data) override;

 protected:
  // The finger is at `pointer`: work out the control's value.
  virtual void Follow(Vec2 pointer) = 0;
  // Writes the control's current value to its axes.
  virtual void WriteAxes(Input& input) const = 0;
  // The value after letting go, and its axes set to 0.
  virtual void Reset(Input& input) = 0;

 private:
  void LetGo(bool notify);
  bool held_ = false;
  int pointer_ = -1;
  Vec3 restScale_{1, 1, 1};
  unsigned long long pressOrder_ = 0;
  static inline unsigned long long presses_ = 0;
};

}  // namespace engine
