/*
 * Start copies the angles once and Update advances that copy, so a rotation set elsewhere is
 * overwritten at the next frame.
 */
#include "scripting/rotate.h"

#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

void Rotate::Reflect(engine::TypeBuilder<Rotate>&) {}

void Rotate::Start() { angle = GetTransform().EulerAngles(); }

void Rotate::Update() {
  // A frame of 0.02 seconds adds 2 degrees; the sum is not wrapped at 360.
  angle.y += 100 * GetEngine().GetTime().DeltaTime();
  GetTransform().SetEulerAngles(angle);
}
