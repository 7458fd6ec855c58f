// Advances the playback of every enabled audio source by the real frame
// time (animation phase) and, at the end of each frame, publishes what is
// playing for the front end's mixer. A source started during a frame
// begins advancing in the next one.
#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_mix.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

class AudioSystem : public System {
 public:
  explicit AudioSystem(Engine& e) : engine_(e) {}

  void OnAnimate() override;
  void OnEndOfFrame() override;

  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  void Add(AudioListener* l);
  void Remove(AudioListener* l);

  // Main thread: the sources playing now, in the order they were enabled.
  std::vector<PlayingSound> PlayingSources() const;
  AudioMix Snapshot() const;
  AudioListener* Listener() const;

  // The gain the mixer gives a bus, 0..1 (1 at start). Published with the
  // next snapshot.
  void SetBusGain(AudioBus bus, float gain);
  float BusGain(AudioBus bus) const { return gains_[size_t(BusIndex(bus))]; }
  // Whether any source of the bus is playing now.
  bool IsBusPlaying(AudioBus bus) const;

  // Any thread: the snapshot published at the end of the last frame
  // (empty before the first frame).
  std::shared_ptr<const AudioMix> LatestMix() const;

 private:
  Engine& engine_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  BusGains gains_{1, 1, 1};
  mutable std::mutex publishMutex_;
  std::shared_ptr<const AudioMix> published_ = std::make_shared<AudioMix>();
};

}  // namespace engine
