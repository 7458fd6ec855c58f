// Generated clips are built once per description and shared after that;
// any field that changes the sound gives its own samples.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"

using namespace engine;

namespace {

// Sets just four fields and leaves the rest as a new AudioClip has them, so two fresh clips passed
// through here carry the same description.
void Chirp(AudioClip& c) {
  c.generator = ClipGenerator::Chirp;
  c.frequency = 300;
  c.endFrequency = 900;
  c.duration = 0.2f;
}

TEST(ClipCache, TheSameDescriptionSharesItsSamples) {
  AudioClip a, b;
  Chirp(a);
  Chirp(b);
  ASSERT_TRUE(a.Generate());
  ASSERT_TRUE(b.Generate());
  EXPECT_EQ(a.SharedSamples(), b.SharedSamples());
}

// Every entry starts again from a fresh Chirp and applies one change, so a match with the base
// would point to the entry whose index SCOPED_TRACE prints.
TEST(ClipCache, EachChangedFieldGivesItsOwnSound) {
  AudioClip base;
  Chirp(base);
  ASSERT_TRUE(base.Generate());
  void (*changes[])(AudioClip&) = {
      [](AudioClip& c) { c.endFrequency = 901; },
      [](AudioClip& c) { c.duration = 0.21f; },
      [](AudioClip& c) { c.volume = 0.5f; },
      [](AudioClip& c) { c.waveform = Waveform::Square; },
      [](AudioClip& c) { c.attack = 0.02f; },
      [](AudioClip& c) { c.release = 0.06f; },
      [](AudioClip& c) { c.generator = ClipGenerator::Tone; },
      [](AudioClip& c) {
        c.generator = ClipGenerator::Noise;
        c.seed = 7;
      },
      [](AudioClip& c) {
        c.generator = ClipGenerator::Melody;
        c.notes = {{440, 0.1f}, {0, 0.05f}};
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    AudioClip c;
    Chirp(c);
    changes[i](c);
    ASSERT_TRUE(c.Generate());
    EXPECT_NE(c.SharedSamples(), base.SharedSamples());
    EXPECT_NE(c.Samples(), base.Samples());
  }
  // The seed is compared between two noise clips, because the table's noise entry also switches
  // the generator and so can't show that the seed alone matters.
  AudioClip noise7, noise8;
  Chirp(noise7);
  Chirp(noise8);
  noise7.generator = noise8.generator = ClipGenerator::Noise;
  noise7.seed = 7;
  noise8.seed = 8;
  ASSERT_TRUE(noise7.Generate());
  ASSERT_TRUE(noise8.Generate());
  EXPECT_NE(noise7.Samples(), noise8.Samples());
}

TEST(ClipCache, AClipMadeAgainAfterAChangeHearsTheChange) {
  AudioClip c;
  Chirp(c);
  ASSERT_TRUE(c.Generate());
  size_t before = c.SampleCount();
  c.duration = 0.4f;
  ASSERT_TRUE(c.Generate());
  // Going from 0.2 s to 0.4 s has to double the count, which shows that Generate replaces the
  // samples of a clip that already has some. The failed call after it must leave the clip empty,
  // not still holding the 0.4 s sound.
  EXPECT_EQ(c.SampleCount(), 2 * before);
  c.duration = -1;
  EXPECT_FALSE(c.Generate());
  EXPECT_EQ(c.SampleCount(), 0u);
}

}  // namespace
