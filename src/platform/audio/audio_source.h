// Plays an audio clip. Playback runs in real time (the global time scale
// does not slow it) and is advanced by the AudioSystem; a non-looping
// source stops by itself when its clip ends, after clip length / pitch
// seconds. Disabling the source stops it; with playOnAwake it starts
// again each time it is enabled.
#pragma once
#include "platform/audio/audio_bus.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource, Component)
 public:
  static void Reflect(TypeBuilder<AudioSource>& b);

  Ref<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; 0 or below holds the position
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  // Which of the mixer's buses carries it (music, sound or speech).
  AudioBus bus = AudioBus::Sound;

  void OnEnable() override;
  void OnDisable() override;

  // From the start of the clip (a playing source restarts). Nothing plays
  // without a clip or while the source is disabled or inactive.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return playing_ && paused_; }

  // Position in the clip, seconds.
  float PlaybackTime() const { return float(position_); }
  void SetPlaybackTime(float seconds);
  double TimeSamples() const { return position_ * AudioClip::kSampleRate; }
  // Goes up on every Play, so a mixer can tell a restart from a jump.
  uint64_t PlayCount() const { return plays_; }

  // Called by the AudioSystem once a frame with the real frame time.
  void Advance(float realDt, uint64_t frame);

 private:
  Ref<AudioClip> playingClip_;
  double position_ = 0;
  uint64_t startFrame_ = 0, plays_ = 0;
  bool playing_ = false, paused_ = false;
};

}  // namespace engine
