// A rubber: placed like a bracket, and also turned upright on its slot.
// It stays on and repeats the placement while it overlaps the slot, which
// changes nothing further.
#pragma once
#include <string>

#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"

class ToolController;

class BracesRuberDrage : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(BracesRuberDrage, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BracesRuberDrage>& b);

  std::string OtherTag;
  engine::Ref<engine::SceneObject> Pointer;
  engine::Ref<engine::SceneObject> ColliderOBj;  // the slot last touched; never cleared
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<ToolController> script;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnUIDrag(engine::BaseEventData* eventData);
  void OnUIEndDrag(engine::BaseEventData* eventData);
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};
