// On the vehicle: collects the pickup items laid out along a path (their
// colliders' objects are named with `garbageTriggername`), fills the HUD
// progress slider with them and fires `eventToInvoke` on the last one.
#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"
#include "platform/ui/slider.h"

class PlayerTriggerController : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(PlayerTriggerController, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PlayerTriggerController>& b);
  std::string garbageTriggername;
  engine::Ref<engine::AudioClip> triggerSound;
  engine::Ref<engine::Transform> garbagePath;
  engine::Event eventToInvoke;
  int garbageCount = 0;
  int triggerCount = 0;
  engine::Ref<engine::Slider> progressSlider;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void GarbageTriggered(engine::Collider& other);
};
