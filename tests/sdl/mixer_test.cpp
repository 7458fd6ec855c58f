// The mixer follows the audio model's snapshot: volume, pitch, loop, and
// voices that end with their source.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sdl/mixer.h"

namespace {

// Builds one entry of a mix at 100 samples a second. The source and play count are both 1, so a
// test that puts two sounds in a mix must give the second another source number.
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

// The output is interleaved stereo: the left sample of frame i is at 2 * i and the right one
// follows it.
std::vector<float> Render(sdlfront::Mixer& m, const engine::AudioMix& mix, int frames) {
  std::vector<float> out(size_t(frames) * 2, 0.0f);
  m.Render(mix, out.data(), frames, 2);
  return out;
}

TEST(MixerTest, VolumePitchAndLoopShapeTheOutput) {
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
  // With pitch 2 the voice moves two samples a frame, so it plays 0.1 and 0.3 and is then past the
  // end, leaving silence. The looping case wraps after four frames and starts again at 0.1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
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

TEST(MixerTest, SourcesAddUpAndClip) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.sounds.push_back(Sound({0.7f, 0.7f}));
  mix.sounds.push_back(Sound({0.6f, -0.2f}));
  mix.sounds[1].source = 2;
  auto out = Render(m, mix, 2);
  // The first frame adds up to 1.3 and is cut to 1. The second, 0.7 - 0.2, stays in range and must
  // come through unchanged.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_NEAR(out[2], 0.5f, 1e-5f);
}

TEST(MixerTest, AVoiceStartsWhereTheModelIsAndEndsWithItsSource) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.frame = 1;
  mix.sounds.push_back(Sound({0.1f, 0.2f, 0.3f, 0.4f}, 1, 1, true));
  // The voice joins at sample 2, so the first value heard is 0.3 and not 0.1. The sound loops and
  // would not end by itself, so the voice can only stop because its source has left the mix.
  mix.sounds[0].positionSamples = 2;
  auto out = Render(m, mix, 2);
  EXPECT_NEAR(out[0], 0.3f, 1e-5f);
  EXPECT_EQ(m.ActiveVoices(), 1u);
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
  // The first block used up all three samples. The source number stays the same, so the changed
  // play count is what tells the mixer to begin again at the first sample.
  mix.sounds[0].playCount = 2;  // Play() again
  auto out = Render(m, mix, 1);
  EXPECT_NEAR(out[0], 0.1f, 1e-5f);
}

}  // namespace

TEST(MixerTest, BusGainsScaleTheirSoundsAndGlideWhenTheyChange) {
  sdlfront::Mixer m(100);
  engine::AudioMix mix;
  mix.frame = 1;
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
  // Over the 4 frames the music gain falls from 0.5 by 0.125 a frame, and the first step is
  // already taken in frame 0. That gives 0.375, 0.25, 0.125 and 0, so the new gain is reached on
  // the block's last frame.
  EXPECT_NEAR(out[0], 0.5f * 0.375f + 0.2f, 1e-5f);
  EXPECT_NEAR(out[size_t{2} * 2], 0.5f * 0.125f + 0.2f, 1e-5f);  // frame 2, left
  EXPECT_NEAR(out[size_t{3} * 2], 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(m.BusGains()[1], 0.0f);
  out = Render(m, mix, 4);
  EXPECT_NEAR(out[0], 0.2f, 1e-5f) << "muted music stays silent";
}
