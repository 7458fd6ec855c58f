// A drop place of the blood test: when the dragged dropper reaches it, one
// drop falls onto the sample, is counted, and the place and that dropper are
// done.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"

class SDroper : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(SDroper, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SDroper>& b);
  engine::Ref<engine::SceneObject> DroperSound;
  engine::Ref<engine::SceneObject> DroperSpark;
  engine::Ref<engine::SceneObject> Other;  // the dropper that arrived
  engine::Vec3 DropPos;                    // the drop's rest place
  bool isCheck = false;                    // the drop has been filled

  static constexpr size_t kDropChild = 0;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Sequence Drop();
};
