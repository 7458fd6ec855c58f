// The mixer follows the audio model's snapshot: volume, pitch, loop, and
// voices that end with their source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdl/mixer.h"

namespace {

// A mono clip at 100 samples a second, so a Mixer(100) at pitch 1 uses one sample per frame.
// Source and playCount are both 1, so a test with several sounds must give the others their own
// source.
engine::PlayingSound Sound(std::vector<float> samples, float volume = 1, float pitch = 1, bool loop = false) {
  engine::PlayingSound s;
  s.source = 1;
  s.playCount = 1;
  s.samples = std::make_shared<const std::vector<float>>(std::move(samples));
  s.sampleRate = 100;
  s.volume = volume;
  s.pitch = pitch;
  s.loop = loop;
  return s;
}

// The output is interleaved stereo: frame f has its left sample at f * 2 and its right at f * 2 +
// 1.
std::vector<float> Render(sdlfront::Mixer& m, const engine::AudioMix& mix, int frames) {
  std::vector<float> out(size_t(frames) * 2, 0.0f);
  m.Render(mix, out.data(), frames, 2);
  return out;
}

TEST(MixerTest, VolumePitchAndLoopShapeTheOutput) {
  // At double pitch the read position goes 0, 2, 4, giving 0.1, 0.3 and then silence past the
  // fourth sample. The looping clip wraps at frame 4 and starts again with 0.1.
  struct Case {
    const char* what;
    float volume, pitch;
    bool loop;
    std::vector<float> expected;  // left channel, 6 frames
  } cases[] = {
      {"plain", 1, 1, false, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}},
      {"half volume", 0.5f, 1, false, {0.05f, 0.1f, 0.15f, 0.2f, 0, 0}},
      {"double pitch", 1, 2, false, {0.1f, 0.3f, 0, 0, 0, 0}},
      {"looping", 1, 1, true, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new mixer, as all of them use the same source and playCount and would
    // otherwise carry on the previous voice.
    sdlfront::Mixer m(100);  // output at the clip's rate: one sample a frame
    engine::AudioMix mix;
    mix.sounds.push_back(Sound({0.1f, 0.2f, 0.3f, 0.4f}, c.volume, c.pitch, c.loop));
    auto out = Render(m, mix, 6);
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(out[i * 2], c.expected[i], 1e-5f) << "frame " << i;
      EXPECT_EQ(out[i * 2], out[i * 2 + 1]);
    }
  }
}

TEST(MixerTest, SourcesAddUp) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.sounds.push_back(Sound({0.3f, 0.7f}));
  mix.sounds.push_back(Sound({0.4f, -0.2f}));
  // Voices are told apart by source, so the second sound needs its own id to be added to the
  // first.
  mix.sounds[1].source = 2;
  auto out = Render(m, mix, 2);
  EXPECT_NEAR(out[0], 0.7f, 1e-5f);
  EXPECT_NEAR(out[2], 0.5f, 1e-5f);
}

// The master bus's limiter at the device's rate: however many loud sounds
// play together nothing reaches full scale, and a sound under the ceiling
// comes out sample for sample as it went in (a little later), also once a
// loud passage before it is over.
constexpr int kRate = 44100, kBlock = 1024;

// Replaces the 100 Hz rate set by Sound with kRate, so these clips also play one sample per output
// frame.
engine::PlayingSound Sine(uint64_t source, float frequency, float amplitude, float seconds) {
  std::vector<float> samples(size_t(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * float(std::sin(2 * 3.14159265358979 * frequency * double(i) / kRate));
  engine::PlayingSound s = Sound(std::move(samples));
  s.source = source;
  s.sampleRate = kRate;
  return s;
}

// Renders whole blocks, so the result can run a little over: one second takes 44 blocks, which is
// 45056 frames rather than 44100. It keeps the left channel and changes the mix, leaving frame and
// positions ready for a following call.
std::vector<float> RenderSeconds(sdlfront::Mixer& m, engine::AudioMix& mix, float seconds) {
  std::vector<float> left;
  for (int done = 0; done < int(seconds * kRate); done += kBlock) {
    ++mix.frame;
    auto block = Render(m, mix, kBlock);
    for (int f = 0; f < kBlock; ++f) left.push_back(block[size_t(f) * 2]);
    for (engine::PlayingSound& s : mix.sounds) {  // the model's clock goes on alike
      const double length = double(s.samples->size());
      // Advancing by kBlock is right only for pitch 1 and clips at kRate. Loops wrap, and other
      // clips stop at their length.
      s.positionSamples =
          s.loop ? std::fmod(s.positionSamples + kBlock, length) : std::min(s.positionSamples + kBlock, length);
    }
  }
  return left;
}

TEST(MixerTest, ManyLoudVoicesNeverReachFullScale) {
  sdlfront::Mixer m(kRate);
  engine::AudioMix mix;
  // The amplitudes add up to 24 * 0.9 = 21.6, far above full scale. The clips last two seconds, so
  // none ends during the one second rendered.
  for (int v = 0; v < 24; ++v) mix.sounds.push_back(Sine(uint64_t(v + 1), 220.0f + 37.0f * float(v), 0.9f, 2));
  auto out = RenderSeconds(m, mix, 1);
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_LE(peak, sdlfront::Limiter::kCeiling + 1e-4f);
  EXPECT_GT(peak, 0.8f) << "loud stays loud, only under full scale";
}

TEST(MixerTest, AQuietVoicePassesUnchangedBeforeAndAfterALoudPassage) {
  sdlfront::Mixer m(kRate);
  const size_t late = size_t(m.LatencyFrames());
  EXPECT_GT(late, 0u);
  engine::AudioMix mix;
  mix.sounds.push_back(Sine(1, 440, 0.5f, 1));
  // 440 Hz over one second is a whole number of cycles, so the loop joins without a jump.
  mix.sounds[0].loop = true;
  const std::vector<float> in = *mix.sounds[0].samples;
  // The quiet voice alone, a loud chord over it for a moment, then the
  // quiet voice alone again once the gain has come back.
  auto all = RenderSeconds(m, mix, 0.5f);
  const size_t quietEnd = all.size();
  for (int v = 0; v < 8; ++v) mix.sounds.push_back(Sine(uint64_t(v + 2), 300.0f + 50.0f * float(v), 0.9f, 0.25f));
  auto loud = RenderSeconds(m, mix, 0.25f);
  // Drops the chord but keeps the first sound, whose voice must play on without restarting for the
  // comparison at the end to hold.
  mix.sounds.resize(1);
  auto rest = RenderSeconds(m, mix, 3);
  const size_t loudStart = all.size();
  all.insert(all.end(), loud.begin(), loud.end());
  all.insert(all.end(), rest.begin(), rest.end());
  float peak = 0;
  for (size_t k = loudStart; k < loudStart + loud.size(); ++k) peak = std::max(peak, std::fabs(all[k]));
  EXPECT_GT(peak, 0.8f);
  EXPECT_LE(peak, sdlfront::Limiter::kCeiling + 1e-4f);
  // The input delayed by the mixer's latency: silence for the first "late" samples, then the
  // looped clip from its start.
  auto expected = [&](size_t k) { return k < late ? 0.0f : in[(k - late) % in.size()]; };
  // Exact equality, not nearness: a limiter gain even slightly off 1 would fail here.
  for (size_t k = 0; k < quietEnd; ++k) ASSERT_EQ(all[k], expected(k)) << "before, sample " << k;
  // Only the last half second is compared, because the gain is still recovering in the part after
  // the chord.
  for (size_t k = all.size() - size_t(kRate / 2); k < all.size(); ++k)
    ASSERT_EQ(all[k], expected(k)) << "after, sample " << k;
}

TEST(MixerTest, AVoiceStartsWhereTheModelIsAndEndsWithItsSource) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.frame = 1;
  mix.sounds.push_back(Sound({0.1f, 0.2f, 0.3f, 0.4f}, 1, 1, true));
  // The voice starts at the model's position, so the first output is the third sample, 0.3, not
  // 0.1.
  mix.sounds[0].positionSamples = 2;
  auto out = Render(m, mix, 2);
  EXPECT_NEAR(out[0], 0.3f, 1e-5f);
  EXPECT_EQ(m.ActiveVoices(), 1u);
  // The clip loops and would never end by itself; its absence from the next snapshot is what
  // removes the voice.
  mix.sounds.clear();
  mix.frame = 2;
  out = Render(m, mix, 2);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(m.ActiveVoices(), 0u);
}

TEST(MixerTest, ARestartedSourceStartsOver) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.sounds.push_back(Sound({0.1f, 0.2f, 0.3f}));
  Render(m, mix, 3);
  // Source and position stay as they were, so the changed playCount alone tells the mixer to start
  // again at 0.1.
  mix.sounds[0].playCount = 2;  // Play() again
  auto out = Render(m, mix, 1);
  EXPECT_NEAR(out[0], 0.1f, 1e-5f);
}

}  // namespace

TEST(MixerTest, BusGainsScaleTheirSoundsAndGlideWhenTheyChange) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.frame = 1;
  // Constant samples make every change in the output come from the gains.
  mix.sounds.push_back(Sound(std::vector<float>(20, 0.5f), 1, 1, true));  // music
  mix.sounds[0].bus = engine::AudioBus::Music;
  mix.sounds.push_back(Sound(std::vector<float>(20, 0.2f), 1, 1, true));  // speech
  mix.sounds[1].source = 2;
  mix.sounds[1].bus = engine::AudioBus::Speech;
  mix.busGain = {1, 0.5f, 1};
  auto out = Render(m, mix, 4);
  EXPECT_NEAR(out[0], 0.5f * 0.5f + 0.2f, 1e-5f) << "the first block takes the gains as they are";
  // Music muted: the gain glides to 0 over the block instead of jumping.
  mix.frame = 2;
  mix.busGain = {1, 0, 1};
  out = Render(m, mix, 4);
  // The gain falls from 0.5 to 0 over 4 frames in steps of 0.125. The first frame already has one
  // step taken, 0.375, and the last one reaches 0.
  EXPECT_NEAR(out[0], 0.5f * 0.375f + 0.2f, 1e-5f);
  EXPECT_NEAR(out[size_t{2} * 2], 0.5f * 0.125f + 0.2f, 1e-5f);  // frame 2, left
  EXPECT_NEAR(out[size_t{3} * 2], 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(m.BusGains()[1], 0.0f);
  out = Render(m, mix, 4);
  EXPECT_NEAR(out[0], 0.2f, 1e-5f) << "muted music stays silent";
}
