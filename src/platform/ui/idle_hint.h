// A pointing hand that shows a child what to touch when nothing has been
// touched for a while. Every frame without a touch adds to the idle time;
// once it reaches `delay` the hand appears on the first usable object of
// `targets`, and if a place to drag it to is given (`dragTo`: paired with
// the targets by index when both lists are as long, else the first usable
// one), the hand glides there and back again
// to show the gesture. The first touch anywhere hides the hand and starts
// the wait again, so it comes back after the next idle period for as long
// as this component is active (a waiting step keeps it in its group).
//
// Usable means: active, not see-through (an Image or Text whose drawn
// alpha is 0 or less is gone for the child), and still taking input (an
// event trigger list or control on it not switched off). While any object
// of `waitWhileActive` is shown (a message the child must read first), the
// idle time does not run. The hand is placed at the target's screen point
// plus `offset` (where its fingertip is), so it belongs on an overlay
// canvas; it should not be a raycast target, so touches reach what lies
// under it.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/component.h"

namespace engine {

class IdleHint : public Component {
  ENGINE_COMPONENT(IdleHint, Component)
 public:
  static void Reflect(TypeBuilder<IdleHint>& b);

  Ref<SceneObject> hand;
  std::vector<Ref<SceneObject>> targets;
  std::vector<Ref<SceneObject>> dragTo;
  std::vector<Ref<SceneObject>> waitWhileActive;
  float delay = 4;               // seconds without a touch before the hand shows
  Vec2 offset{0, 0};             // screen pixels from the target's centre to the hand's position
  float glideSeconds = 1.2f;     // one glide from the target to its drop place
  bool ignoreTimeScale = false;  // count real time (for panels shown while the game is paused)

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Progress was made: hide the hand and wait a whole idle period again.
  void Restart();
  bool Showing() const { return showing_; }
  // The object the hand points at now (or would, once shown); null if none.
  SceneObject* CurrentTarget() const;
  SceneObject* CurrentDropPlace() const;

  // True when a child can still use `o`: see above.
  static bool Usable(const SceneObject* o);

 private:
  void Hide();
  void Place(const SceneObject& target, const SceneObject* drop);
  float idle_ = 0;
  float shown_ = 0;
  bool showing_ = false;
  bool reportedNoHand_ = false;
};

}  // namespace engine
