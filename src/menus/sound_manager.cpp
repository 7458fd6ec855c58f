/*
 * Gives each kind of sound its own source, so a button effect does not cut off the music or a
 * looping effect. Awake settles which component `instance` refers to, and the other methods act on
 * this component's own sources, so callers go through `instance`.
 */
#include "menus/sound_manager.h"

#include "foundation/singleton_rules.h"

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& b) {
  b.Field("efxLoopingSource", &SoundManager::efxLoopingSource)
      .Field("efxSource", &SoundManager::efxSource)
      .Field("musicSource", &SoundManager::musicSource)
      .Field("lowPitchRange", &SoundManager::lowPitchRange)
      .Field("highPitchRange", &SoundManager::highPitchRange)
      .Handler("PlaySingle", &SoundManager::PlaySingle)
      .Handler("PlayButtonLoop", &SoundManager::PlayButtonLoop)
      .Handler("StopContinuousClick", &SoundManager::StopContinuousClick)
      .Handler("PlayMusic", &SoundManager::PlayMusic);
}

void SoundManager::Awake() { singleton::KeepFirstDestroyNewcomerPersist(instance, this); }

void SoundManager::Start() {
  // A component that is not the kept instance leaves its source's volume alone.
  if (instance.Get() == this) musicSource->volume = kMusicVolume;
}

void SoundManager::PlaySingle(engine::AudioClip* clip) {
  efxSource->clip.Reset(clip);
  efxSource->Play();
}

void SoundManager::PlayButtonLoop(engine::AudioClip* clip) {
  efxLoopingSource->clip.Reset(clip);
  efxLoopingSource->Play();
}

void SoundManager::StopContinuousClick() {
  efxLoopingSource->clip.Reset();
  efxLoopingSource->Stop();
}

void SoundManager::PlayMusic(engine::AudioClip* clip) {
  // Both tests are needed: a source that has stopped must start again even if it still holds the
  // same clip.
  if (musicSource->IsPlaying() && musicSource->clip.Get() == clip) return;
  musicSource->clip.Reset(clip);
  musicSource->Play();
}
