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

Vec3 Transform::Position() const {
  const Transform* p = Parent();
  if (!p) return localPosition_;
  return p->TransformPoint(localPosition_);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled = Vec3::Scale(local, LossyScale());
  return Position() + Rotation() * scaled;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 d = Quat::Inverse(Rotation()) * (world - Position());
  Vec3 s = LossyScale();
  auto safe = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
  return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
}

Quat Transform::Rotation() const {
  const Transform* p = Parent();
  return p ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quat q) {
  const Transform* p = Parent();
  localRotation_ = p ? (Quat::Inverse(p->Rotation()) * q).Normalized() : q.Normalized();
}

Vec3 Transform::LossyScale() const {
  const Transform* p = Parent();
  return p ? Vec3::Scale(p->LossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  Vec3 d = worldPoint - Position();
  if (d.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

}  // namespace engine
