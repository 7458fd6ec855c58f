// Keeps its object (a camera) behind and above a target, easing toward
// that place, and looks at the target's head. A wall between the target
// and that place pulls it in front of the wall at once: a sphere of
// `collisionRadius` is swept from the target's head toward the camera and
// the camera stops where it first touches, so it never ends behind a wall.
// The target's own colliders and triggers do not count. Late update, after
// the target has moved.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class FollowCamera : public Component {
  ENGINE_COMPONENT(FollowCamera, Component)
 public:
  static void Reflect(TypeBuilder<FollowCamera>& b);

  Ref<Transform> target;
  float distance = 4;       // behind the target, along its back
  float height = 2;         // above the target's feet
  float lookHeight = 1.4f;  // the point it looks at, above the feet
  // Per second: each frame closes 1 - e^(-damping dt) of the way to its
  // place (and of the turn); 0 or below: there at once.
  float damping = 5;
  float rotationDamping = 8;
  float collisionRadius = 0.2f;
  int collisionMask = kAllLayers;
  // true: it swings round behind the target as the target turns. false: it
  // keeps the heading it has when it first follows (its own forward,
  // flattened), so it stays on the same side of the target and the stick's
  // "up" stays up the screen: only its pitch turns to look at the target.
  bool followHeading = true;

  void SetTarget(Transform* t) { target.Reset(t); }
  // Puts it in its place at once (no easing), walls still counted.
  void Snap();

  void LateUpdate() override;

 private:
  void Follow(float ease, float turn);
  Vec3 heading_;
  bool haveHeading_ = false;
};

}  // namespace engine
