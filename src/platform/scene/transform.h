// Position, rotation and scale of a scene object relative to its parent.
// Every scene object has exactly one, as its first component.
// World values are cached: a query computes them once (from the parent's
// cached values) and any local change or re-parenting marks the transform
// and everything under it to be computed again. A transform whose world
// values are current has a parent whose values are current too, so marking
// stops at a transform already marked.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform, Component)
 public:
  static void Reflect(TypeBuilder<Transform>& b);

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    Changed();
  }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) {
    localRotation_ = Quat::Euler(e);
    Changed();
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }

  Vec3 Position() const { return World().position; }
  void SetPosition(Vec3 p);
  Quat Rotation() const { return World().rotation; }
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 LossyScale() const { return World().scale; }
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

  // This transform and those under it compute their world values again at
  // the next query (their parent changed).
  void Changed() {
    if (!stale_) MarkStale();
  }

 private:
  struct WorldValues {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
  };
  const WorldValues& World() const {
    if (stale_) Recompute();
    return world_;
  }
  void Recompute() const;
  void MarkStale();

  // The flag beside the local position: a per-frame write touches one
  // cache line.
  mutable bool stale_ = true;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable WorldValues world_;
};

}  // namespace engine
