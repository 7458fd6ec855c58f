/*
 * Common behaviour of the 2D colliders: joining and leaving the 2D physics system with the enabled
 * state, finding the driving body, and deriving 3D bounds from the flat shape of the derived
 * class.
 */
#include "platform/physics/collider2d.h"

#include "platform/physics/contact_listener2d.h"
#include "platform/physics/physics2d_system.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void Collider2D::Reflect(TypeBuilder<Collider2D>& b) {
  b.Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Handler("SetIsTrigger", &Collider2D::SetIsTrigger);
}

Bounds Collider2D::WorldBounds() const {
  Shape2D s = WorldShape();
  float z = GetTransform().Position().z;
  // Minimum and maximum share the same z, so the bounds of two colliders at different depths do
  // not meet even where their shapes overlap in x and y.
  return {{s.min.x, s.min.y, z}, {s.max.x, s.max.y, z}};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // The owner's own bodies come first, then each parent's; one that is inactive or disabled is
  // passed over.
  for (SceneObject* o = &Owner(); o; o = o->Parent())
    for (Rigidbody2D* b : o->GetComponents<Rigidbody2D>())
      if (b->IsActiveAndEnabled()) return b;
  return nullptr;
}

void Collider2D::OnEnable() {
  if (auto* s = GetEngine().GetSystem<Physics2DSystem>()) s->Add(*this);
}

void Collider2D::OnDisable() {
  if (auto* s = GetEngine().GetSystem<Physics2DSystem>()) s->Remove(*this);
}

SceneObject& Collision2D::OtherObject() const { return collider->Owner(); }

}  // namespace engine
