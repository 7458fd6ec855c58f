/*
 * Advances one play position per sound and sums the sounds into a mono block, which passes through
 * the limiter before it is added to every output channel. Positions run on by themselves between
 * snapshots and jump to the model's only on a large drift. Positions and gains carry over from
 * call to call, so blocks have to be rendered in playing order.
 */
#include "sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

void Mixer::Render(const engine::AudioMix& mix, float* out, int frames, int channels) {
  // Voices whose sources stopped playing are gone from the snapshot.
  for (auto it = voices_.begin(); it != voices_.end();) {
    bool present = false;
    for (const auto& s : mix.sounds) present |= Key{s.source, s.playCount} == it->first;
    it = present ? std::next(it) : voices_.erase(it);
  }
  // The first block takes the gains as they are; later ones glide to them.
  engine::BusGains to = mix.busGain;
  for (float& g : to) g = std::isfinite(g) ? std::clamp(g, 0.0f, 1.0f) : 0.0f;
  const engine::BusGains from = gainsKnown_ ? gains_ : to;
  bus_.assign(size_t(std::max(frames, 0)), 0.0f);
  for (const engine::PlayingSound& s : mix.sounds) {
    if (!s.samples || s.samples->empty() || s.sampleRate <= 0) continue;
    const std::vector<float>& data = *s.samples;
    const double length = double(data.size());
    auto [it, fresh] = voices_.try_emplace(Key{s.source, s.playCount});
    Voice& v = it->second;
    if (fresh) {
      v.position = s.positionSamples;
      v.lastFrame = mix.frame;
    } else if (mix.frame != v.lastFrame) {
      // Follow the model when the two clocks drift apart (a stall, a seek).
      double drift = std::fabs(s.positionSamples - v.position);
      // At 44100 Hz the tolerance is 13230 samples. A drift that close to the full length counts
      // as a loop wrap, not a seek: 88000 against 100 in a clip of 88200 is left alone.
      if (!v.finished && drift > 0.3 * s.sampleRate && drift < length - 0.3 * s.sampleRate)
        v.position = s.positionSamples;
      v.lastFrame = mix.frame;
    }
    if (v.finished) continue;
    const double step = std::clamp(double(s.pitch), 0.0, 8.0) * s.sampleRate / rate_;
    const float gain = std::clamp(s.volume, 0.0f, 1.0f);
    const int bus = std::clamp(engine::BusIndex(s.bus), 0, engine::kAudioBusCount - 1);
    const float busFrom = from[size_t(bus)], busTo = to[size_t(bus)];
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!s.loop) {
          // The voice stays in the map while the snapshot lists its sound, so it is not started
          // over.
          v.finished = true;
          break;
        }
        v.position = std::fmod(v.position, length);
      }
      size_t i = size_t(v.position);
      double frac = v.position - double(i);
      float a = data[i], b = i + 1 < data.size() ? data[i + 1] : (s.loop ? data[0] : 0.0f);
      // Counting from f + 1 lands the last frame on busTo: 0 to 1 over four frames gives 0.25,
      // 0.5, 0.75, 1.
      const float busGain = busFrom + (busTo - busFrom) * float(f + 1) / float(frames);
      float sample = float(a + (b - a) * frac) * gain * busGain;
      bus_[size_t(f)] += sample;
      v.position += step;
    }
  }
  if (frames <= 0) return;
  gains_ = to;
  gainsKnown_ = true;
  limiter_.Process(bus_.data(), frames);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) out[f * channels + c] += bus_[size_t(f)];
}

}  // namespace sdlfront
