/*
 * Moves and turns a camera from its target's transform. LateUpdate and Snap share Follow and
 * differ only in the fractions they pass: a share of the remaining way, or 1 for all of it. Follow
 * finds the place, eases toward it, shortens the result at obstacles, then turns from the final
 * position.
 */
#include "platform/character/follow_camera.h"

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics3d_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace engine {

void FollowCamera::Reflect(TypeBuilder<FollowCamera>& b) {
  b.Field("target", &FollowCamera::target)
      .Field("distance", &FollowCamera::distance)
      .Field("height", &FollowCamera::height)
      .Field("lookHeight", &FollowCamera::lookHeight)
      .Field("damping", &FollowCamera::damping)
      .Field("rotationDamping", &FollowCamera::rotationDamping)
      .Field("collisionRadius", &FollowCamera::collisionRadius)
      .Field("collisionMask", &FollowCamera::collisionMask)
      .Field("followHeading", &FollowCamera::followHeading)
      .Handler("SetTarget", &FollowCamera::SetTarget)
      .Handler("Snap", &FollowCamera::Snap);
}

namespace {

bool Under(const SceneObject& o, const SceneObject& root) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p == &root) return true;
  return false;
}

// At rate 5 and a 0.1 s frame this gives 1 - e^-0.5, about 0.39; two 0.05 s frames leave the same
// remainder, so easing does not hang on the frame rate.
float Ease(float rate, float dt) { return rate <= 0 ? 1.0f : 1.0f - Exp(-rate * dt); }

}  // namespace

void FollowCamera::Snap() { Follow(1, 1); }

void FollowCamera::LateUpdate() {
  float dt = GetEngine().GetTime().DeltaTime();
  Follow(Ease(damping, dt), Ease(rotationDamping, dt));
}

void FollowCamera::Follow(float ease, float turn) {
  Transform* t = target.Get();
  if (!t) return;
  Transform& self = GetTransform();
  // Taken once, before this method first turns the camera; later calls, Snap included, keep it.
  if (!followHeading && !haveHeading_) {
    heading_ = self.Forward();
    haveHeading_ = true;
  }
  Vec3 back = (followHeading ? t->Forward() : heading_) * -1.0f;
  back.y = 0;
  // A target facing straight up or down has no level direction, so a fixed one stands in.
  back = back.SqrLength() > 1e-8f ? back.Normalized() : Vec3{0, 0, -1};
  Vec3 feet = t->Position();
  Vec3 pivot = feet + Vec3{0, lookHeight, 0};
  Vec3 place = feet + back * distance + Vec3{0, height, 0};
  Vec3 pos = Vec3::Lerp(self.Position(), place, ease);

  // Nothing solid between the target's head and the camera.
  if (auto* world = GetEngine().GetSystem<Physics3DSystem>()) {
    // Tests the eased position, so the pull-in is not itself eased.
    Vec3 to = pos - pivot;
    float len = to.Length();
    if (len > 1e-4f) {
      const SceneObject& root = t->Owner();
      auto skip = [&](const Collider& c) { return c.isTrigger || Under(c.Owner(), root); };
      RaycastHit hit;
      Vec3 dir = to / len;
      if (world->Cast(Ray{pivot, dir}, std::fabs(collisionRadius), len, collisionMask, hit, skip))
        pos = pivot + dir * hit.distance;
    }
  }
  self.SetPosition(pos);
  Vec3 look = pivot - pos;
  if (!followHeading) {
    // Only the pitch follows the target: the heading stays, so the stick's
    // directions on the screen do not swing while the camera catches up.
    Vec3 flat{look.x, 0, look.z};
    // With the default distances, at rest, this looks 4 along the heading and 0.6 down.
    look = back * -flat.Length() + Vec3{0, look.y, 0};
  }
  if (look.SqrLength() > 1e-8f) self.SetRotation(Quat::Slerp(self.Rotation(), Quat::LookRotation(look), turn));
}

}  // namespace engine
