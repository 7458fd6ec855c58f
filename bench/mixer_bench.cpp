// What the sound device's callback costs: one 1024-frame stereo block at
// 44.1 kHz (23 ms of sound) mixed from N voices through the master bus's
// limiter, and the limiter alone on a block. The budget to compare with is
// the block's 23 ms; the limiter's share is Limiter over Mix/N.
//   build/default/bench/bench_mixer_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "sdl/limiter.h"
#include "sdl/mixer.h"

namespace {

constexpr int kRate = 44100, kBlock = 1024;

engine::AudioMix LoudMix(int voices) {
  engine::AudioMix mix;
  for (int v = 0; v < voices; ++v) {
    std::vector<float> samples(kRate);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = 0.9f * float(std::sin(2 * 3.14159265358979 * (220.0 + 37.0 * v) * double(i) / kRate));
    engine::PlayingSound s;
    s.source = uint64_t(v + 1);
    s.playCount = 1;
    s.samples = std::make_shared<const std::vector<float>>(std::move(samples));
    s.sampleRate = kRate;
    s.loop = true;
    mix.sounds.push_back(s);
  }
  return mix;
}

void Mix(benchmark::State& state) {
  sdlfront::Mixer mixer(kRate);
  engine::AudioMix mix = LoudMix(int(state.range(0)));
  std::vector<float> out(size_t(kBlock) * 2);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Render(mix, out.data(), kBlock, 2);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(Mix)->Arg(1)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

void Limiter(benchmark::State& state) {
  sdlfront::Limiter limiter(kRate);
  std::vector<float> loud(kBlock), block(kBlock);
  for (int i = 0; i < kBlock; ++i) loud[size_t(i)] = 3.0f * float(std::sin(0.05 * i));
  for (auto _ : state) {
    block = loud;
    limiter.Process(block.data(), kBlock);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(Limiter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
