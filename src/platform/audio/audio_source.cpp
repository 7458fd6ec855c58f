/*
 * Keeps the playback state of one sound as a position in seconds and two flags. Play, Stop, Pause
 * and UnPause change that state, and Advance moves the position along once a frame. No samples are
 * read here; the AudioSystem copies the state out when it builds a mix.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& b) {
  b.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("bus", &AudioSource::bus)
      .Property("time", &AudioSource::PlaybackTime, &AudioSource::SetPlaybackTime)
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop)
      .Handler("Pause", &AudioSource::Pause)
      .Handler("UnPause", &AudioSource::UnPause);
}

void AudioSource::OnEnable() {
  if (auto* s = GetEngine().GetSystem<AudioSystem>()) s->Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* s = GetEngine().GetSystem<AudioSystem>()) s->Remove(this);
}

void AudioSource::Play() {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Info("AudioSource.Play: " + DebugPath() + " is disabled or inactive; nothing plays");
    return;
  }
  // Remembered apart from clip, so Advance can notice that the field was changed during playback.
  playingClip_ = clip;
  position_ = 0;
  playing_ = true;
  paused_ = false;
  startFrame_ = GetEngine().GetTime().FrameCount();
  ++plays_;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  position_ = 0;
  playingClip_.Reset();
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetPlaybackTime(float seconds) {
  double len = clip ? clip->Length() : 0;
  // Without a clip the length is 0, so the position is held at 0.
  position_ = std::clamp(double(seconds), 0.0, len);
}

void AudioSource::Advance(float realDt, uint64_t frame) {
  if (!playing_ || paused_ || frame == startFrame_) return;
  // Changing the clip of a playing source ends what it was playing.
  if (!playingClip_ || playingClip_ != clip) {
    Stop();
    return;
  }
  const double len = playingClip_->Length();
  // Half a sample of slack so frame-time rounding cannot add a frame.
  const double slack = 0.5 / AudioClip::kSampleRate;
  // A frame of 0.02 s at pitch 1.5 adds 0.03 s; a negative pitch adds nothing, so the position
  // never runs backwards.
  position_ += double(realDt) * std::max(0.0f, pitch);
  if (position_ + slack < len) return;
  // The overshoot carries into the next round to keep a loop in time: 2.01 s in a 2 s clip becomes
  // 0.01 s plus the slack. An empty clip cannot loop and stops.
  if (loop && len > 0) position_ = std::fmod(position_ + slack, len);
  else Stop();
}

}  // namespace engine
