// The outline a dragged dropper snaps into: it pulls the dropper into place,
// shows the drop button and hides itself. It also keeps the count of drops
// delivered, which starts afresh whenever an outline starts.
#pragma once
#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"

class Droper2Shadow : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(Droper2Shadow, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Droper2Shadow>& b);

  // Drops delivered in this run of the game, by every dropper and drop place.
  static int32_t dropCount;

  engine::Ref<engine::SceneObject> Dropersound;
  engine::Ref<engine::SceneObject> DroperSpark;
  engine::Ref<engine::SceneObject> DropBtn;  // shown once the dropper snaps in
  float time = 1.2f;                         // how long its own drop falls
  engine::Ref<engine::SceneObject> Other;    // what last entered the outline
  engine::Vec3 restPos;                      // its drop's rest place

  static constexpr size_t kDropChild = 0;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void WaterDrop();

 private:
  engine::Sequence Drop();
};
