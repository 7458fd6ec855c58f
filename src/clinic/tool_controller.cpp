/*
 * Remembers where an instrument rests and brings it back on request. Start must run first, since
 * ReseRotation eases towards the position stored there.
 */
#include "clinic/tool_controller.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

using namespace engine;

void ToolController::Reflect(TypeBuilder<ToolController>& b) {
  b.Sequence("ReseRotation", &ToolController::ReseRotation);
}

void ToolController::Start() {
  startPos = GetTransform().LocalPosition();
  startRotation = GetTransform().LocalRotation();
}

// All easing steps run in one go: the loop never waits, and the single frame wait comes after it.
// The frame time is read once, so at 1/60 s there are about 90 steps. Each closes 8% of the
// remaining x and y distance and turns a quarter of the way (15/60) to the identity rotation; z is
// kept.
Sequence ToolController::ReseRotation() {
  Transform& t = GetTransform();
  const float dt = GetEngine().GetTime().DeltaTime();
  float time = 0;
  do {
    Log::Info("sssss");
    Vec3 p = t.LocalPosition();
    t.SetLocalPosition({Lerp(p.x, startPos.x, 0.08f), Lerp(p.y, startPos.y, 0.08f), p.z});
    t.SetLocalRotation(Quat::Slerp(t.LocalRotation(), Quat::Identity(), 15 * dt));
    time += std::max(dt, kMinStep);
  } while (time <= 1.5f);
  co_await Wait::Frame();
}
