// A piece the player drags with the finger or mouse, optionally offset from
// the pointer and optionally kept inside limits of its local position.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/ui/pointer_handlers.h"

class UIDragObject : public engine::Component, public engine::IDragHandler {
  ENGINE_COMPONENT(UIDragObject, engine::Component)
 public:
  enum class ClampType { X = 0, Y = 1, XY = 2 };
  static void Reflect(engine::TypeBuilder<UIDragObject>& b);
  bool UseOffset = false;
  engine::Vec2 offset;
  bool isClamped = false;
  ClampType clampType = ClampType::X;
  float Min_X = 0, Max_X = 0, Min_Y = 0, Max_Y = 0;

  void OnDrag(engine::PointerEventData& data) override;
  void Update() override;
};
