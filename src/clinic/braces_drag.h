// A bracket: follows the finger from the braces tray and locks onto the
// first slot of its tag that it overlaps after touching it.
#pragma once
#include <string>

#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"

class ToolController;

class BracesDrag : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(BracesDrag, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BracesDrag>& b);

  std::string OtherTag;                          // tag of the slots it fits
  engine::Ref<engine::SceneObject> Pointer;      // hint hidden at the first drag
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
