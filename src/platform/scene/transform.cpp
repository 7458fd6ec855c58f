/*
 * Converts between local and world space and keeps the cached world values up to date. A local
 * setter calls Changed, which marks the subtree stale through MarkStale; the next world query runs
 * Recompute, which asks the parent's World and so refreshes stale ancestors on the way. World
 * setters store nothing in world space: they convert to local values against the parent's current
 * ones.
 */
#include "platform/scene/transform.h"

#include "platform/reflect/builder.h"
#include "platform/scene/scene_object.h"

namespace engine {

void Transform::Reflect(TypeBuilder<Transform>& b) {
  b.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Parent() const {
  SceneObject* p = Owner().Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  Owner().SetParent(parent ? &parent->Owner() : nullptr, keepWorld);
}

size_t Transform::ChildCount() const { return Owner().ChildCount(); }
Transform* Transform::GetChild(size_t i) const { return &Owner().Child(i)->GetTransform(); }

// The local offset is scaled, then rotated, then moved. With an unrotated parent at x = 10 and
// scale 2, local x = 3 gives world x = 10 + 3 * 2 = 16. Scales multiply per axis.
void Transform::Recompute() const {
  const Transform* p = Parent();
  if (!p) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    const WorldValues& pw = p->World();
    world_.position = pw.position + pw.rotation * Vec3::Scale(localPosition_, pw.scale);
    world_.rotation = (pw.rotation * localRotation_).Normalized();
    world_.scale = Vec3::Scale(pw.scale, localScale_);
  }
  stale_ = false;
}

void Transform::MarkStale() {
  stale_ = true;
  const SceneObject* o = OwnerIfAny();
  // A transform may have no owner yet; then there is nothing below it to mark.
  if (!o || o->Children().empty()) return;
  // Iterative: deep hierarchies must not exhaust the stack.
  std::vector<Transform*> todo;
  for (const auto& c : o->Children()) todo.push_back(&c->GetTransform());
  while (!todo.empty()) {
    Transform* t = todo.back();
    todo.pop_back();
    // Everything under a stale transform is already stale, so this branch needs no further walk.
    if (t->stale_) continue;
    t->stale_ = true;
    for (const auto& c : t->Owner().Children()) todo.push_back(&c->GetTransform());
  }
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const WorldValues& w = World();
  return w.position + w.rotation * Vec3::Scale(local, w.scale);
}

// Undoes TransformPoint in reverse order: subtract the position, unrotate, then divide by the
// scale. An axis with nearly zero scale is left undivided, which avoids dividing by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 d = Quat::Inverse(Rotation()) * (world - Position());
  Vec3 s = LossyScale();
  auto safe = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
  return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  const Transform* p = Parent();
  localRotation_ = p ? (Quat::Inverse(p->Rotation()) * q).Normalized() : q.Normalized();
  Changed();
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  Vec3 d = worldPoint - Position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
  if (d.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

}  // namespace engine
