// Position, rotation and scale of a scene object relative to its parent.
// Every scene object has exactly one, as its first component.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform, Component)
 public:
  static void Reflect(TypeBuilder<Transform>& b);

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 LossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  void Translate(Vec3 d) { SetPosition(Position() + d); }
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
  void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());

  Transform* Parent() const;
  void SetParent(Transform* parent, bool keepWorld = true);
  size_t ChildCount() const;
  Transform* GetChild(size_t i) const;  // throws out_of_range

 private:
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
