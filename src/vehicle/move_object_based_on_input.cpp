/*
 * Turns the object each frame by the steering axis, then reads its local angles back, normalises
 * them and clamps the yaw. Clamping after the turn means the limits hold at the end of every
 * update.
 */
#include "vehicle/move_object_based_on_input.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

using namespace engine;

void MoveObjectBasedOnInput::Reflect(TypeBuilder<MoveObjectBasedOnInput>& b) {
  b.Field("rotationSpeed", &MoveObjectBasedOnInput::rotationSpeed)
      .Field("minY", &MoveObjectBasedOnInput::minY)
      .Field("maxY", &MoveObjectBasedOnInput::maxY);
}

void MoveObjectBasedOnInput::Start() {
  Vec3 e = GetTransform().EulerAngles();
  eulerAngles = {e.x, 0, e.z};
}

namespace {
// Wraps an angle into [0, 360): -30 gives 330 and 725 gives 5. The last test catches a tiny
// negative angle that rounds to exactly 360 once 360 is added.
float Degrees360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360;
  return a >= 360 ? 0 : a;
}
}  // namespace

void MoveObjectBasedOnInput::Update() {
  horizontalInput = GetEngine().GetInput().GetAxis("Horizontal");
  eulerAngles.y = horizontalInput * rotationSpeed * GetEngine().GetTime().DeltaTime();
  Transform& t = GetTransform();
  t.Rotate(eulerAngles);
  Vec3 local = t.LocalEulerAngles();
  // With limits 30 and 90, a yaw of 95 becomes 90; a yaw of -10 reads as 350 and ends at 90 too.
  float y = std::clamp(Degrees360(local.y), minY, maxY);
  t.SetLocalEulerAngles({Degrees360(local.x), y, Degrees360(local.z)});
}
