// The recorded sounds: Ogg Vorbis files decoded into the engine's clips.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include "menus/speech_clips.h"
#include "menus/speech_key.h"
#include "platform/audio/audio_clip.h"
#include "sdl/audio_output.h"
#include "support/fixture.h"

namespace {

// LastInfo gives the text of the newest log line, or an empty string when nothing has been logged.
struct Ogg : testing_support::EngineTest {
  std::string LastInfo() {
    const auto& lines = E().GetLog().Lines();
    return lines.empty() ? "" : lines.back().text;
  }
};

// A clip whose file cannot be read plays its half-second melody instead.
void ExpectTheDescriptionPlays(const std::string& file) {
  engine::AudioClip clip;
  clip.file = file;
  clip.generator = engine::ClipGenerator::Melody;
  clip.notes = {{440, 0.5f}};
  engine::ReadContext ctx(nullptr);
  clip.OnLoaded(ctx);
  EXPECT_FALSE(clip.FromFile()) << file;
  EXPECT_NEAR(clip.Length(), 0.5f, 1e-3f) << file;
}

TEST_F(Ogg, TheShippedTunesDecodeAtTheEngineRateAndTheirClipsUseThem) {
  std::vector<float> samples;
  std::string why;
  ASSERT_TRUE(sdlfront::DecodeOggVorbis(testing_support::SourceDir() + "/assets/sounds/menu_music.ogg", samples, why))
      << why;
  // Dividing the number of samples by the rate alone gives seconds only if there is one value per
  // moment, so the decoder must deliver a single channel at the engine's rate.
  EXPECT_NEAR(double(samples.size()) / engine::AudioClip::kSampleRate, 7.27, 0.05);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // The lower bound rules out a file that decodes to silence, and the upper one holds the samples
  // to the range from -1 to 1.
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 1.0f);
  ASSERT_TRUE(LoadSceneText(R"({"name": "S", "assets": ["sounds.assets.json"], "objects": []})"));
  auto* clip = E().Assets().Find<engine::AudioClip>("MenuMusic");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->FromFile());
  EXPECT_EQ(clip->SampleCount(), samples.size());
}

TEST_F(Ogg, AFileThatIsNotOggIsRefusedWithItsNameAndTheClipPlaysItsDescription) {
  std::string dir = testing_support::TempDir("ogg");
  std::ofstream(dir + "/bad.ogg") << "not a sound";
  std::vector<float> samples;
  std::string why;
  EXPECT_FALSE(sdlfront::DecodeOggVorbis(dir + "/bad.ogg", samples, why));
  EXPECT_NE(why.find("bad.ogg"), std::string::npos) << why;
  ExpectTheDescriptionPlays("sounds/missing.ogg");
  EXPECT_EQ(LogCount("playing its description instead"), 1u);
}

TEST_F(Ogg, ASoundFileThatIsALinkOutOfTheAssetsFolderIsNotReadAndTheClipPlaysItsDescription) {
  const std::string dir = testing_support::TempDir("ogg-link"), outside = testing_support::TempDir("ogg-outside");
  std::filesystem::create_directories(dir + "/sounds");
  std::filesystem::copy_file(testing_support::SourceDir() + "/assets/sounds/menu_music.ogg", outside + "/tune.ogg");
  std::filesystem::create_symlink(outside + "/tune.ogg", dir + "/sounds/tune.ogg");
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = dir;
  engine::Engine run(o);
  run.MakeCurrent();
  ExpectTheDescriptionPlays("sounds/tune.ogg");
  EXPECT_EQ(run.GetLog().Count("audio clip : " + dir + "/sounds/tune.ogg is a link to " + outside +
                               "/tune.ogg, outside the assets folder; it is not read, its description plays instead"),
            1u);
  E().MakeCurrent();
}

// A chained file whose streams differ in channel count and rate: every
// piece is read with its own stream's format (the second stream of a
// stereo-then-mono chain was read as stereo, past its one channel).
TEST_F(Ogg, AChainThatChangesChannelsAndRateDecodesEachStreamInItsOwnFormat) {
  for (const char* name : {"stereo_then_mono.ogg", "mono_then_stereo.ogg"}) {
    SCOPED_TRACE(name);
    std::vector<float> samples;
    std::string why;
    ASSERT_TRUE(
        sdlfront::DecodeOggVorbis(testing_support::SourceDir() + "/tests/fixtures/sounds/" + name, samples, why))
        << why;
    // 0.2 s of each stream (one at 44.1 kHz, one at 22.05 kHz).
    EXPECT_NEAR(double(samples.size()) / engine::AudioClip::kSampleRate, 0.4, 0.02);
    const size_t half = samples.size() / 2;
    for (auto [from, to] : {std::pair{size_t(0), half}, std::pair{half, samples.size()}}) {
      float peak = 0;
      for (size_t i = from + 500; i < to - 500; ++i) peak = std::max(peak, std::fabs(samples[i]));
      EXPECT_NEAR(peak, 0.5f, 0.1f) << "samples " << from << " to " << to;  // both sines at -6 dB
    }
  }
}

// Sound files are read like every data file: a FIFO is refused at once
// (it used to be opened and waited on), and so is a directory.
TEST_F(Ogg, AFifoOrADirectoryNamedLikeASoundIsRefusedWithoutWaiting) {
  std::string dir = testing_support::TempDir("ogg-fifo");
  ASSERT_EQ(::mkfifo((dir + "/music.ogg").c_str(), 0600), 0);
  std::filesystem::create_directory(dir + "/folder.ogg");
  for (const char* name : {"music.ogg", "folder.ogg"}) {
    std::vector<float> samples;
    std::string why;
    EXPECT_FALSE(sdlfront::DecodeOggVorbis(dir + "/" + name, samples, why));
    EXPECT_NE(why.find(std::string(name) + ": it is"), std::string::npos) << why;
  }
}

// A file is decoded when its samples are first needed; one that is there
// but cannot be decoded falls back to the description then, once.
TEST_F(Ogg, AFileIsDecodedOnFirstUseAndABrokenOneFallsBackThen) {
  std::string dir = testing_support::TempDir("ogg-late");
  std::ofstream(dir + "/broken.ogg") << "not a sound";
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = dir;
  // The engine is replaced so that the clip's file name is looked up in the temporary folder.
  engine = std::make_unique<engine::Engine>(o);
  engine::AudioClip clip;
  clip.file = "broken.ogg";
  clip.generator = engine::ClipGenerator::Melody;
  // The second note has a frequency of 0 but still takes its time, so the description lasts 0.25 +
  // 0.25 = 0.5 seconds.
  clip.notes = {{440, 0.25f}, {0, 0.25f}};
  engine::ReadContext ctx(nullptr);
  clip.OnLoaded(ctx);
  EXPECT_FALSE(ctx.HasErrors());
  EXPECT_EQ(LogCount("playing its description instead"), 0u);  // not decoded yet
  EXPECT_NEAR(clip.Length(), 0.5f, 1e-3f);
  EXPECT_FALSE(clip.FromFile());
  EXPECT_EQ(clip.SharedSamples()->size(), clip.SampleCount());
  // Length, FromFile and SharedSamples have all been called by now, yet the message appears once,
  // so the failed decode is not repeated for each call.
  EXPECT_EQ(LogCount("playing its description instead"), 1u);
  EXPECT_NE(LastInfo().find("broken.ogg"), std::string::npos) << LastInfo();
}

// The browser build keeps its spoken lines as Ogg Vorbis: the clip finder
// reads "<key>.ogg" where there is no "<key>.wav", and a broken one is
// named in the reason the line stays silent.
TEST_F(Ogg, ASpokenLineKeptAsOggVorbisIsFoundAndABrokenOneIsNamed) {
  const std::string dir = testing_support::TempDir("ogg_speech");
  std::filesystem::create_directories(dir + "/speech");
  std::filesystem::copy_file(testing_support::SourceDir() + "/assets/sounds/menu_music.ogg",
                             dir + "/speech/" + speech::LineKey("Hello doctor") + ".ogg");
  std::ofstream(dir + "/speech/" + speech::LineKey("Broken line") + ".ogg") << "not a sound";
  engine::EngineOptions o;
  o.memorySettings = true;
  o.assetsDir = dir;
  o.echoLog = false;
  engine = std::make_unique<engine::Engine>(o);
  std::string why;
  engine::AudioClip* clip = speech::FindClip(E(), "Hello doctor", why);
  ASSERT_NE(clip, nullptr) << why;
  EXPECT_NEAR(clip->Length(), 7.27, 0.05);
  EXPECT_EQ(speech::FindClip(E(), "Broken line", why), nullptr);
  EXPECT_NE(why.find(speech::LineKey("Broken line") + ".ogg"), std::string::npos) << why;
}

}  // namespace
