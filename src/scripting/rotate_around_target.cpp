/*
 * Each frame turns position and rotation by one small step, starting from the current transform,
 * so no orbit state is kept and a moving target shifts the centre. Without a target the object
 * stays put.
 */
#include "scripting/rotate_around_target.h"

#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

void RotateAroundTarget::Reflect(engine::TypeBuilder<RotateAroundTarget>& b) {
  b.Field("target", &RotateAroundTarget::target).Field("rotationSpeed", &RotateAroundTarget::rotationSpeed);
}

void RotateAroundTarget::Update() {
  engine::Transform* centre = target.Get();
  if (!centre) return;
  engine::Quat turn = engine::Quat::AngleAxis(rotationSpeed * GetEngine().GetTime().DeltaTime(), engine::Vec3::Up());
  engine::Transform& t = GetTransform();
  engine::Vec3 pivot = centre->Position();
  // The offset from the pivot is turned and then added back: with the pivot at (1, 0, 0), an
  // object at (3, 0, 0) turned by 180 degrees lands at (-1, 0, 0).
  t.SetPositionAndRotation(pivot + turn * (t.Position() - pivot), turn * t.Rotation());
}
