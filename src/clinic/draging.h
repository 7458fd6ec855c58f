// A piece that follows the finger and jumps back when it lifts.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"

class Draging : public engine::Component {
  ENGINE_COMPONENT(Draging, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Draging>& b);

  engine::Ref<engine::RectTransform> rect;
  engine::Vec3 StartPo;

  void Awake() override;
  void OnUIDrag(engine::BaseEventData* eventData);
  void OnUIEndDrag(engine::BaseEventData* eventData);
};
