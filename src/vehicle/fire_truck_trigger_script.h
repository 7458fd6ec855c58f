// Holds the fire truck's siren for the scene data; it has no behaviour.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"

class FireTruckTriggerScript : public engine::Component {
  ENGINE_COMPONENT(FireTruckTriggerScript, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FireTruckTriggerScript>& b) {
    b.Field("emergencyAudio", &FireTruckTriggerScript::emergencyAudio);
  }
  engine::Ref<engine::AudioSource> emergencyAudio;
};
