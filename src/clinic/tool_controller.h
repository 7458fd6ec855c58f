// Keeps an instrument's (or brace's) home position and snaps it back there
// when the finger lifts.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"

class ToolController : public engine::Component {
  ENGINE_COMPONENT(ToolController, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ToolController>& b);

  engine::Vec3 startPos;
  engine::Quat startRotation;

  // Each step of the snap-back counts at least this long, so the steps end
  // when the frame time is 0 (time scale 0): about 360 steps then. Any frame rate
  // up to 240 per second has longer frames, so there nothing changes.
  static constexpr float kMinStep = 1.0f / 240.0f;

  void Start() override;
  engine::Sequence ReseRotation();
};
