// Generated clips, source playback in real time, and the mixer snapshot.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/asset_db.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// Gives each test an engine that knows a generated half-second clip called "Half". LoadSource then
// builds a scene with a listener and one speaker and leaves that speaker's component in `source`,
// which therefore has to be loaded before a test uses it.
struct Audio : testing_support::EngineTest {
  AudioSource* source = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    auto clip = std::make_unique<AudioClip>();
    clip->SetName("Half");
    clip->duration = 0.5f;  // exactly 11025 samples
    // Generating comes after the duration is set, because the samples are made from the fields as
    // they stand at this call.
    ASSERT_TRUE(clip->Generate());
    E().Assets().Add(std::move(clip));
  }

  // `fields` is pasted into the component after a comma, so it must be one or more JSON members
  // without braces or a trailing comma.
  void LoadSource(const std::string& fields) {
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["audio.assets.json"], "objects": [
      {"name": "Ears", "components": [{"type": "AudioListener"}]},
      {"name": "Speaker", "position": [1, 2, 3], "components": [{"type": "AudioSource", )" +
                              fields + "}]}]}"));
    source = Find("/Speaker")->GetComponent<AudioSource>();
  }

  // The largest distance from zero in either direction; a clip without samples gives 0.
  static float Peak(const AudioClip& c) {
    float p = 0;
    for (float s : c.Samples()) p = std::max(p, std::fabs(s));
    return p;
  }
};

TEST_F(Audio, ClipsOfTheAssetFileHaveTheirLengthAndAreNotSilent) {
  std::vector<Diagnostic> errors;
  ASSERT_TRUE(E().Assets().LoadFile("audio.assets.json", errors));
  struct Case {
    const char* name;
    float seconds;
  };
  for (Case c : {Case{"Click", 0.04f}, Case{"Chime", 0.64f}, Case{"Whoosh", 0.35f}, Case{"Rise", 0.3f},
                 Case{"MusicLoop", 4.0f}, Case{"EngineIdle", 1.0f}}) {
    SCOPED_TRACE(c.name);
    AudioClip* clip = E().Assets().Find<AudioClip>(c.name);
    ASSERT_NE(clip, nullptr);
    // The length may be off by one sample, since a clip holds a whole number of them.
    EXPECT_NEAR(clip->Length(), c.seconds, 1.0 / AudioClip::kSampleRate);
    EXPECT_GT(Peak(*clip), 0.1f);
    // The clip's volume is the upper bound of its samples; the small margin allows for float
    // rounding.
    EXPECT_LE(Peak(*clip), clip->volume + 1e-6f);
  }
}

TEST_F(Audio, InvalidDescriptionsAreRefusedWithAReason) {
  struct Case {
    void (*setup)(AudioClip&);
    const char* reason;
  };
  // Each setup spoils a clip that otherwise has its default fields, so the message can only be
  // about that change. Notes are counted from 0: in the last case the second one, with 0 seconds,
  // is "note 1".
  for (Case c : {Case{[](AudioClip& a) { a.generator = ClipGenerator::Melody; }, "needs notes"},
                 Case{[](AudioClip& a) { a.frequency = 20000; }, "frequency must be"},
                 Case{[](AudioClip& a) { a.duration = 1e6f; }, "duration must be"},
                 Case{[](AudioClip& a) { a.volume = 2; }, "volume must be"},
                 Case{[](AudioClip& a) {
                        a.generator = ClipGenerator::Melody;
                        a.notes = {{440, 0.1f}, {440, 0}};
                      },
                      "note 1: seconds"}}) {
    AudioClip clip;
    c.setup(clip);
    std::string error;
    EXPECT_FALSE(clip.Generate(&error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refused clip holds no samples at all, not a part of them.
    EXPECT_EQ(clip.SampleCount(), 0u);
  }
}

TEST_F(Audio, ANonLoopingSourceStopsAfterClipLengthOverPitch) {
  struct Case {
    float pitch;
    int framesToEnd;  // at 60 frames a second
  };
  // The frames are 0.5 s / pitch x 60: pitch 2 ends after 0.25 s, or 15 frames.
  for (Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    // Running SetUp again gives every case its own start and adds "Half" anew before the scene
    // asks for it.
    SetUp();
    LoadSource(R"("clip": "Half", "playOnAwake": false, "pitch": )" + std::to_string(c.pitch));
    source->Play();
    // Stopping one frame short shows that the source ends in the expected frame and not earlier.
    Frames(c.framesToEnd - 1);
    EXPECT_TRUE(source->IsPlaying());
    // The playback time is counted in the clip's own seconds, so pitch scales it: at pitch 2, 14
    // frames give 14 / 60 x 2, about 0.467.
    EXPECT_NEAR(source->PlaybackTime(), (c.framesToEnd - 1) / 60.0 * c.pitch, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0);
  }
}

TEST_F(Audio, ALoopingSourceWrapsAndKeepsPlaying) {
  LoadSource(R"("clip": "Half", "loop": true)");
  Frames(75);  // 1.25 s
  EXPECT_TRUE(source->IsPlaying());
  // 1.25 s is two full passes of the 0.5 s clip and 0.25 s of the third.
  EXPECT_NEAR(source->PlaybackTime(), 0.25, 1e-3);
}

TEST_F(Audio, PlayOnAwakeStartsTheSourceWhenItIsEnabled) {
  for (bool onAwake : {true, false}) {
    SCOPED_TRACE(onAwake);
    SetUp();
    LoadSource(R"("clip": "Half", "playOnAwake": )" + std::string(onAwake ? "true" : "false"));
    // No frame has run yet: with the flag set, the source is already playing when the scene has
    // loaded.
    EXPECT_EQ(source->IsPlaying(), onAwake);
    // Disabling stops it; enabling again plays it again only with the flag.
    Frames(10);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_EQ(source->IsPlaying(), onAwake);
    // Playing again starts at the beginning, not at the point reached in the ten frames before.
    EXPECT_EQ(source->PlaybackTime(), 0);
  }
}

TEST_F(Audio, PlaybackRunsInRealTimeWhateverTheTimeScale) {
  for (float scale : {0.0f, 0.0001f, 3.0f}) {
    SCOPED_TRACE(scale);
    SetUp();
    LoadSource(R"("clip": "Half")");
    E().GetTime().SetTimeScale(scale);
    Frames(15);
    // 15 frames of 1/60 s are 0.25 s of real time, whether the game stands still or runs three
    // times as fast.
    EXPECT_NEAR(source->PlaybackTime(), 0.25, 1e-4);
    Frames(15);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(Audio, PauseHoldsThePositionAndUnPauseGoesOn) {
  LoadSource(R"("clip": "Half")");
  Frames(6);
  source->Pause();
  // 100 frames are far longer than the clip, so a pause that let time run on would lose the
  // position.
  Frames(100);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 0.1, 1e-4);
  source->UnPause();
  Frames(24);
  EXPECT_FALSE(source->IsPlaying());  // 0.1 + 0.4 s: the end
}

TEST_F(Audio, ChangingTheClipOfAPlayingSourceStopsIt) {
  LoadSource(R"("clip": "Half")");
  // The field is written directly, with no call that tells the source; the change takes effect in
  // the next frame, and "Chime" does not start by itself.
  source->clip = E().Assets().Find<AudioClip>("Chime");
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, TheMixSnapshotListsPlayingSourcesAndIsPublishedEachFrame) {
  LoadSource(R"("clip": "Half", "volume": 0.5, "pitch": 1.5, "loop": true)");
  auto* audio = E().GetSystem<AudioSystem>();
  Frames(2);
  // Holding the shared pointer keeps this snapshot alive while later frames publish others.
  std::shared_ptr<const AudioMix> mix = audio->LatestMix();
  ASSERT_EQ(mix->sounds.size(), 1u);
  const PlayingSound& s = mix->sounds[0];
  // Two frames at pitch 1.5 are 0.05 s of the clip, or 1102.5 samples at 22050 a second.
  EXPECT_NEAR(s.positionSamples, 2 / 60.0 * 1.5 * AudioClip::kSampleRate, 0.5);
  EXPECT_EQ(s.clip->Name(), "Half");
  EXPECT_EQ(s.samples->size(), 11025u);
  EXPECT_EQ(s.volume, 0.5f);
  EXPECT_EQ(s.pitch, 1.5f);
  EXPECT_TRUE(s.loop);
  EXPECT_EQ(s.position, Vec3(1, 2, 3));
  EXPECT_TRUE(mix->hasListener);

  // A published snapshot never changes; the next frame publishes a new one.
  source->mute = true;
  Frames(1);
  EXPECT_NEAR(mix->sounds[0].positionSamples, 2 / 60.0 * 1.5 * AudioClip::kSampleRate, 0.5);
  // A muted source goes on playing and stays in the list with volume 0; only stopping it takes it
  // out, as the next step shows.
  EXPECT_EQ(audio->LatestMix()->sounds.at(0).volume, 0);
  source->Stop();
  Frames(1);
  EXPECT_TRUE(audio->LatestMix()->sounds.empty());
}

}  // namespace
