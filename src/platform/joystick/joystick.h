// An on-screen joystick that scenes place on an overlay canvas: a press
// inside its rectangle takes hold of it, dragging moves the stick, and the
// offset from the rectangle's centre over `radius` feeds two virtual axes
// ("Horizontal" and "Vertical" unless configured). Releasing it sets both
// axes back to 0. An optional handle follows the stick.
//
// It is a pointer claimer of the UI's dispatcher: the finger that presses
// the stick belongs to it until that finger lifts and never reaches the UI
// under it, while other fingers press buttons as usual. A second finger on
// a stick already held is the UI's.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Input;
class RectTransform;

class Joystick : public Component, public IPointerClaimer {
  ENGINE_COMPONENT(Joystick, Component)
 public:
  static void Reflect(TypeBuilder<Joystick>& b);

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 0;       // screen pixels; 0: half the rectangle's smaller side
  float deadZone = 0.1f;  // fraction of the radius that reads as 0
  Ref<RectTransform> handle;

  void OnEnable() override;
  void OnDisable() override;

  bool IsHeld() const { return held_; }
  // The pointer holding the stick, or -1.
  int HeldBy() const { return held_ ? pointer_ : -1; }
  // The stick's position, each axis in -1..1.
  Vec2 Value() const { return value_; }
  // Centre and radius on the screen (reference pixels).
  Vec2 ScreenCenter() const;
  float ScreenRadius() const;
  // Releases the stick and zeroes the axes.
  void Release();

  // The joystick system's input-phase call: a held stick keeps its axes,
  // whatever the keys did this frame.
  void KeepAxes(Input& input);

  bool ClaimsPress(Vec2 screen) const override;
  void OnClaimedDown(PointerEventData& data) override;
  void OnClaimedMove(PointerEventData& data) override;
  void OnClaimedUp(PointerEventData& data) override;

 private:
  void Apply(Input& input, Vec2 pointer);
  bool held_ = false;
  int pointer_ = -1;
  Vec2 value_;
};

}  // namespace engine
