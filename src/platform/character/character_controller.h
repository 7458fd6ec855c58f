// A walking character: an upright capsule with its feet at the object's
// position that moves itself (no rigid body needed) in the physics step.
// It reads the "Horizontal" and "Vertical" axes, walks relative to the
// camera's heading, speeds up and slows down at `acceleration`, runs once
// the stick is pushed past `runThreshold`, turns to face the way it walks,
// falls with the world's gravity, stands on floors and slopes up to
// `slopeLimit`, steps onto ledges up to `stepOffset` high, slides along
// walls and never passes through one, however long the step. It drives an
// animator's speed and grounded parameters and plays a footstep sound
// every `stepLength` metres walked on the ground.
//
// As a collider it is solid to other characters, pushes rigid bodies out
// and is seen by queries. A kinematic Rigidbody on its object holds it
// still (a level's input reset makes the player's body kinematic); a
// non-kinematic one is kept at rest so the physics step does not move the
// character twice. See docs/facilities/character.md.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"

namespace engine {

class Animator;
class AudioSource;
class Physics3DSystem;

// What a Move touched, as bits.
enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
  ENGINE_COMPONENT(CharacterController, Collider)
 public:
  static void Reflect(TypeBuilder<CharacterController>& b);

  float radius = 0.3f;
  float height = 1.8f;  // feet to the top of the head; `center` is added
  float walkSpeed = 2;
  float runSpeed = 4.5f;
  float runThreshold = 0.9f;  // stick push (0..1) from which it runs
  float acceleration = 10;    // metres per second, per second
  float turnSpeed = 540;      // degrees per second
  float slopeLimit = 45;      // steepest walkable ground, degrees
  float stepOffset = 0.3f;    // highest ledge it steps onto
  bool readInput = true;
  int collisionMask = kAllLayers;
  Ref<Transform> cameraTransform;              // heading; none: the main camera's
  Ref<Animator> animator;                      // none: one on the object, if any
  std::string speedParameter = "Speed";        // "" leaves it alone
  std::string groundedParameter = "Grounded";  // "" leaves it alone
  Ref<AudioSource> footsteps;
  float stepLength = 0.7f;
  // Corner assist: walking nearly head on into a wall's end (a door post)
  // with a free way through at most this far to one side, it slides that
  // way along the wall instead of stopping. 0: off.
  float cornerAssist = 0;

  Shape3D WorldShape() const override;
  bool MovesItself() const override { return true; }

  // Moves by `displacement` now, sliding along what it meets; returns
  // CollisionFlags bits.
  int Move(Vec3 displacement);
  // Walks this way (x and z, length up to 1) instead of the axes.
  void SetMoveInput(Vec3 worldDirection) { scripted_ = worldDirection; }

  bool IsGrounded() const { return grounded_; }
  Vec3 Velocity() const { return velocity_; }  // as it actually moved
  Vec3 GroundNormal() const { return groundNormal_; }
  int Footsteps() const { return footstepCount_; }

  void FixedUpdate() override;

 private:
  struct Pose {
    Vec3 feet;
    bool grounded = false;
    Vec3 groundNormal{0, 1, 0};
    int flags = 0;
    Vec3 wallNormal;  // the last wall met, horizontal
  };
  Shape3D CapsuleAt(Vec3 feet) const;
  // `ledges`: the edge of a ledge counts as ground (stepping up).
  void Resolve(Pose& p, bool ledges) const;
  void Slide(Pose& p, Vec3 delta, bool ledges = false) const;
  bool OnLedge(const Manifold3D& m, float walkable) const;
  // The sideways step (along the wall) toward the nearest free way ahead,
  // or zero when there is none within `cornerAssist`.
  Vec3 CornerSideStep(Vec3 start, Vec3 planar) const;
  Vec3 WishDirection();
  void Animate();
  bool Held() const;

  Physics3DSystem* world_ = nullptr;
  Vec3 velocity_, planar_;  // planar_: the horizontal velocity it wants
  float fall_ = 0;          // vertical speed
  bool grounded_ = false;
  Vec3 groundNormal_{0, 1, 0};
  Vec3 scripted_;
  Vec3 aim_;  // the stick's way during FixedUpdate's move (the corner assist's)
  float walked_ = 0;
  int footstepCount_ = 0;
};

}  // namespace engine
