// Brushes that spin with a cleaning sound while they touch the "road".
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class BrushesAnimation : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(BrushesAnimation, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BrushesAnimation>& b);
  engine::Ref<engine::SceneObject> CleaningSound;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
