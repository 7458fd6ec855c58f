// The "Gameplay" scene's sounds: puts the gameplay music on the sound
// manager's music source, offers effect handlers to buttons and trigger
// zones, and starts or stops the level's ambient sources.
#pragma once
#include <vector>

#include "menus/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"

class SoundHandlerGameplay : public engine::Component {
  ENGINE_COMPONENT(SoundHandlerGameplay, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SoundHandlerGameplay>& b);

  static inline engine::Ref<SoundHandlerGameplay> instance;

  engine::Ref<engine::AudioClip> gameplayBGM;
  engine::Ref<engine::AudioClip> triggerSound;
  engine::Ref<engine::AudioClip> hooliganCaughtSound;
  std::vector<engine::Ref<engine::AudioSource>> environmentAudioSources;

  void Awake() override;
  void Start() override;
  void PlayButtonClickSound(engine::AudioClip* clip);
  void PlayButtonClickContinuously(engine::AudioClip* clip);
  void StopContinuousClick();
  void PlayTriggerSound();
  void PlayHooliganCaughtSound();
  void PlayAllEnvironmentSounds(bool play);

 private:
  engine::Ref<SoundManager> soundManager;
};
