/*
 * Takes over the shared music source for the gameplay scene and passes effect requests on to the
 * sound manager. Start fetches the manager into soundManager, and the click, trigger and caught
 * handlers go through that reference, so they depend on Start having run. The ambient sources are
 * separate: they belong to this component's own list and are not touched by the manager.
 */
#include "menus/sound_handler_gameplay.h"

#include "foundation/singleton_rules.h"

void SoundHandlerGameplay::Reflect(engine::TypeBuilder<SoundHandlerGameplay>& b) {
  b.Field("gameplayBGM", &SoundHandlerGameplay::gameplayBGM)
      .Field("triggerSound", &SoundHandlerGameplay::triggerSound)
      .Field("hooliganCaughtSound", &SoundHandlerGameplay::hooliganCaughtSound)
      .Field("environmentAudioSources", &SoundHandlerGameplay::environmentAudioSources)
      .Handler("PlayButtonClickSound", &SoundHandlerGameplay::PlayButtonClickSound)
      .Handler("PlayButtonClickContinuously", &SoundHandlerGameplay::PlayButtonClickContinuously)
      .Handler("StopContinuousClick", &SoundHandlerGameplay::StopContinuousClick)
      .Handler("PlayTriggerSound", &SoundHandlerGameplay::PlayTriggerSound)
      .Handler("PlayHooliganCaughtSound", &SoundHandlerGameplay::PlayHooliganCaughtSound)
      .Handler("PlayAllEnvironmentSounds", &SoundHandlerGameplay::PlayAllEnvironmentSounds);
}

void SoundHandlerGameplay::Awake() { singleton::RegisterIfAbsent(instance, this); }

void SoundHandlerGameplay::Start() {
  if (singleton::IsRegistered(SoundManager::instance)) soundManager = SoundManager::instance;
  engine::AudioSource& music = *SoundManager::instance->musicSource;
  // The source is silent while the clip is swapped and started, then returns to the manager's
  // usual music volume of 0.2.
  music.volume = 0;
  music.clip = gameplayBGM;
  music.Play();
  music.volume = SoundManager::kMusicVolume;
}

void SoundHandlerGameplay::PlayButtonClickSound(engine::AudioClip* clip) { soundManager->PlaySingle(clip); }

void SoundHandlerGameplay::PlayButtonClickContinuously(engine::AudioClip* clip) {
  soundManager->efxLoopingSource->Play();
  soundManager->PlayButtonLoop(clip);
}

void SoundHandlerGameplay::StopContinuousClick() {
  engine::AudioSource& loop = *soundManager->efxLoopingSource;
  // The clip is dropped as well as stopped, so the loop source holds no sound until
  // PlayButtonClickContinuously hands it a new one.
  loop.clip.Reset();
  loop.Stop();
}

// This and the caught sound share the manager's one-shot source with button clicks, so whichever
// comes last replaces the one before.
void SoundHandlerGameplay::PlayTriggerSound() { soundManager->PlaySingle(triggerSound.Get()); }
void SoundHandlerGameplay::PlayHooliganCaughtSound() { soundManager->PlaySingle(hooliganCaughtSound.Get()); }

// One handler serves both directions: true starts every listed source, false stops every one. Each
// entry must be set, since it is used without a check.
void SoundHandlerGameplay::PlayAllEnvironmentSounds(bool play) {
  for (auto& source : environmentAudioSources) {
    if (play) source->Play();
    else source->Stop();
  }
}
