// An item dragged by the pointer itself (it sits under the finger) that
// returns home when it was dropped without a new parent.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"
#include "platform/ui/pointer_handlers.h"

class DragHandeler : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ENGINE_COMPONENT(DragHandeler, engine::Component)
 public:
  static engine::Ref<engine::SceneObject> ItemBeingDragged;

  engine::Vec3 startPos;
  engine::Ref<engine::Transform> startParent;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
};
