// The swimming sound plays exactly while the player moves (either virtual
// axis away from 0).
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"

class PlayerSwimmingAudio : public engine::Component {
  ENGINE_COMPONENT(PlayerSwimmingAudio, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PlayerSwimmingAudio>& b);
  engine::Ref<engine::AudioSource> swimmingAudioSource;
  void Update() override;
};
