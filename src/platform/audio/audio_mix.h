// What the mixer needs to know about the sounds playing in one frame. A
// snapshot shares the clips' samples, so it stays valid on another thread
// after the frame has moved on.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_bus.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

struct PlayingSound {
  uint64_t source = 0;     // stable per source while it lives
  uint64_t playCount = 0;  // changes when the source restarts
  Ref<AudioClip> clip;     // read it on the main thread only
  std::shared_ptr<const std::vector<float>> samples;
  int sampleRate = 0;
  double positionSamples = 0;
  float volume = 1;  // 0 when muted
  float pitch = 1;
  bool loop = false;
  AudioBus bus = AudioBus::Sound;
  Vec3 position;  // world position of the source
};

struct AudioMix {
  uint64_t frame = 0;
  std::vector<PlayingSound> sounds;
  // The mixer scales every sound by its bus gain (0 silences the bus).
  BusGains busGain{1, 1, 1};
  bool hasListener = false;
  Vec3 listenerPosition;
};

}  // namespace engine
