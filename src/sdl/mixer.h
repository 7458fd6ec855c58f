// Mixes the sounds of the audio model's latest snapshot into output
// samples. Used from the audio device's thread: it only reads snapshots,
// which share immutable samples, and keeps its own play positions.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/audio/audio_mix.h"
#include "sdl/limiter.h"

namespace sdlfront {

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100) : rate_(outputRate > 0 ? outputRate : 44100), limiter_(rate_) {}
  int OutputRate() const { return rate_; }

  // Adds `frames` frames of `channels` interleaved samples (the same
  // signal on every channel) to `out`, which the caller has zeroed. Each
  // sound is scaled by its bus gain; a change of gain glides over the
  // block, so muting or ducking never clicks. The sum goes through the
  // master bus's limiter: it never reaches full scale, and a mix under the
  // limiter's ceiling comes out as it is, LatencyFrames() later.
  void Render(const engine::AudioMix& mix, float* out, int frames, int channels);
  size_t ActiveVoices() const { return voices_.size(); }
  int LatencyFrames() const { return limiter_.Latency(); }
  // The bus gains reached at the end of the last block.
  const engine::BusGains& BusGains() const { return gains_; }

 private:
  struct Voice {
    double position = 0;  // in clip samples
    uint64_t lastFrame = 0;
    bool finished = false;
  };
  using Key = std::pair<uint64_t, uint64_t>;  // source, play count
  int rate_;
  std::map<Key, Voice> voices_;
  Limiter limiter_;
  std::vector<float> bus_;  // the block's mono sum, before the limiter
  engine::BusGains gains_{1, 1, 1};
  bool gainsKnown_ = false;
};

}  // namespace sdlfront
