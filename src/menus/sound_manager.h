// The one sound manager: a music source, a one-shot effect source and a
// looping effect source, created in the first scene that has one and kept
// across every later scene load. A second one arriving with a later scene
// removes its own object, so the music goes on without a break.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SoundManager>& b);

  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> efxLoopingSource;
  engine::Ref<engine::AudioSource> efxSource;
  engine::Ref<engine::AudioSource> musicSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  static constexpr float kMusicVolume = 0.2f;

  void Awake() override;
  void Start() override;

  // One effect at a time: a new clip restarts the one-shot source.
  void PlaySingle(engine::AudioClip* clip);
  void PlayButtonLoop(engine::AudioClip* clip);
  void StopContinuousClick();
  // Puts `clip` on the music source and plays it, unless it already plays
  // there: a screen that follows with the same tune keeps it going.
  void PlayMusic(engine::AudioClip* clip);
};
