/*
 * Common behaviour of the 3D colliders: enabling and disabling one adds it to and removes it from
 * the physics system, while ray tests work on the WorldShape that the derived class supplies,
 * without going through that system.
 */
#include "platform/physics/collider.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace engine {

void Collider::Reflect(TypeBuilder<Collider>& b) {
  b.Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Handler("SetIsTrigger", &Collider::SetIsTrigger);
}

// Walks from the owner up to the root. An inactive or disabled body does not end the search, so a
// body higher up can take over.
Rigidbody* Collider::AttachedRigidbody() const {
  for (SceneObject* o = &Owner(); o; o = o->Parent())
    for (Rigidbody* b : o->GetComponents<Rigidbody>())
      if (b->IsActiveAndEnabled()) return b;
  return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  Vec3 dir = ray.direction.Normalized();
  float d;
  Vec3 n;
  // The direction is normalized so that d is a distance in world units whatever the ray's length.
  // On a miss the function returns before touching hit.
  if (dir.SqrLength() == 0 || !RaycastShape(WorldShape(), ray.origin, dir, maxDistance, 0, d, n)) return false;
  hit = {};
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = AttachedRigidbody();
  hit.point = ray.origin + dir * d;
  hit.normal = n;
  hit.distance = d;
  return true;
}

void Collider::OnEnable() {
  // Without a physics system the collider is simply not registered.
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Add(*this);
}

void Collider::OnDisable() {
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Remove(*this);
}

SceneObject& Collision::OtherObject() const { return collider->Owner(); }

}  // namespace engine
