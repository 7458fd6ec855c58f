/*
 * Holds the enabled sources and listeners, advances the sources in OnAnimate, and in OnEndOfFrame
 * turns their state into a snapshot that LatestMix hands out. The mutex covers only the published
 * pointer, so the lists and gains belong to the main thread.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* x) {
  for (const auto& r : list)
    if (r.Get() == x) return;
  list.emplace_back(x);
}
template <class T>
void RemoveOne(std::vector<Ref<T>>& list, T* x) {
  // Also drops references that no longer point to an object, so they do not pile up in the list.
  std::erase_if(list, [x](const Ref<T>& r) { return !r || r.Get() == x; });
}
}  // namespace

void AudioSystem::Add(AudioSource* s) { AddOnce(sources_, s); }
void AudioSystem::Remove(AudioSource* s) { RemoveOne(sources_, s); }
void AudioSystem::Add(AudioListener* l) { AddOnce(listeners_, l); }
void AudioSystem::Remove(AudioListener* l) { RemoveOne(listeners_, l); }

void AudioSystem::OnAnimate() {
  const float dt = engine_.GetTime().UnscaledDeltaTime();
  const uint64_t frame = engine_.GetTime().FrameCount();
  auto sources = sources_;  // a source may be removed while we go
  for (const auto& r : sources)
    if (AudioSource* s = r.Get()) s->Advance(dt, frame);
}

void AudioSystem::OnEndOfFrame() {
  // Built before the lock is taken, so a reader on another thread does not wait for the snapshot
  // to be made. A reader still holding the previous mix keeps it alive through its own pointer.
  auto mix = std::make_shared<const AudioMix>(Snapshot());
  std::lock_guard lock(publishMutex_);
  published_ = std::move(mix);
}

std::shared_ptr<const AudioMix> AudioSystem::LatestMix() const {
  std::lock_guard lock(publishMutex_);
  return published_;
}

std::vector<PlayingSound> AudioSystem::PlayingSources() const {
  std::vector<PlayingSound> out;
  for (const auto& r : sources_) {
    AudioSource* s = r.Get();
    // A paused source is left out too, since IsPlaying is false while paused.
    if (!s || !s->IsPlaying() || !s->clip) continue;
    PlayingSound p;
    // Generation in the high 32 bits, index in the low ones: generation 3 with index 5 gives
    // 0x300000005.
    p.source = (uint64_t(s->Id().generation) << 32) | s->Id().index;
    p.playCount = s->PlayCount();
    p.clip = s->clip;
    p.samples = s->clip->SharedSamples();
    p.sampleRate = AudioClip::kSampleRate;
    p.positionSamples = s->TimeSamples();
    // A muted source stays in the list at volume 0, because its position keeps advancing.
    p.volume = s->mute ? 0 : std::clamp(s->volume, 0.0f, 1.0f);
    p.pitch = std::max(0.0f, s->pitch);
    p.loop = s->loop;
    p.bus = s->bus;
    p.position = s->GetTransform().Position();
    out.push_back(std::move(p));
  }
  return out;
}

void AudioSystem::SetBusGain(AudioBus bus, float gain) {
  const int i = BusIndex(bus);
  if (i < 0 || i >= kAudioBusCount) return;
  // The finite test comes first because clamp would let a NaN through; infinities also end up as
  // 0.
  gains_[size_t(i)] = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

bool AudioSystem::IsBusPlaying(AudioBus bus) const {
  for (const auto& r : sources_) {
    const AudioSource* s = r.Get();
    if (s && s->bus == bus && s->IsPlaying() && s->clip) return true;
  }
  return false;
}

// The list is in order of enabling, so a listener that is disabled and enabled again goes to the
// back of the queue.
AudioListener* AudioSystem::Listener() const {
  for (const auto& r : listeners_)
    if (AudioListener* l = r.Get()) return l;
  return nullptr;
}

AudioMix AudioSystem::Snapshot() const {
  AudioMix m;
  m.frame = engine_.GetTime().FrameCount();
  m.sounds = PlayingSources();
  m.busGain = gains_;
  if (AudioListener* l = Listener()) {
    m.hasListener = true;
    m.listenerPosition = l->GetTransform().Position();
  }
  return m;
}

}  // namespace engine
