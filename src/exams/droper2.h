// The blood test's dropper: dragged over the panel (locking the second
// dropper meanwhile) into its outline or over a drop place; from the outline
// it releases one drop per press of the drop button, and once four drops
// are counted a further press sends it back to where it started.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"

class Droper2 : public engine::Component {
  ENGINE_COMPONENT(Droper2, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Droper2>& b);

  // Shared by every dropper: whether the dragged one has left the outline,
  // and where the dropper started.
  static bool isPoint;
  static engine::Vec3 firstPos;

  engine::Ref<engine::SceneObject> Shadow;  // the outline, shown once a drag begins
  engine::Ref<engine::SceneObject> hand;
  engine::Ref<engine::SceneObject> nabrDroper;  // the second dropper, locked while this one moves
  engine::Ref<engine::SceneObject> DroperSpark;
  engine::Ref<engine::SceneObject> rotateButton;
  engine::Ref<engine::RectTransform> rect;
  engine::Vec3 DropPos;  // the drop's rest place, taken as a drop begins

  static constexpr size_t kDropChild = 2;
  static constexpr size_t kNeighbourHint = 1;
  static constexpr int kMaxDrops = 4;

  void Awake() override;
  void Start() override;
  void OnUIDrag(engine::BaseEventData* eventData);
  void OnUIEndDrag(engine::BaseEventData* eventData);
  void WaterDrop();

 private:
  engine::Sequence Drop();
};
