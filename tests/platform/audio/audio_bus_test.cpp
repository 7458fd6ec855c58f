// Buses: each source plays on one, the snapshot carries every bus's gain
// for the mixer, and uncompressed WAV files decode without a library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/wav_file.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// Writes the lowest byte first, as WAV headers need it: Le(3, 4) gives the bytes 3, 0, 0, 0. Bits
// above the asked number of bytes are dropped.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
  return s;
}

// A RIFF file of 16-bit PCM frames (`channels` interleaved values each).
std::string Wav(const std::vector<int16_t>& values, int channels, uint32_t rate, int bits = 16, int format = 1) {
  // The cast keeps the bits of a negative value: -16384 becomes 0xC000 and is stored as the bytes
  // 00 C0.
  std::string data;
  for (int16_t v : values) data += Le(uint16_t(v), 2);
  // The fields add up to 16 bytes. `bits` and `format` change only what the header claims; the
  // values are written as 16-bit numbers whatever they say.
  std::string fmt = Le(uint32_t(format), 2) + Le(uint32_t(channels), 2) + Le(rate, 4) +
                    Le(rate * uint32_t(channels) * 2, 4) + Le(uint32_t(channels) * 2, 2) + Le(uint32_t(bits), 2);
  // The chunk's size is 3, without the padding byte, so a reader has to round up to 4 to land on
  // "fmt ". The zero is added as a char because a string literal would end at it.
  std::string body = "WAVE" + std::string("LIST") + Le(3, 4) + "abc" + '\0' +  // an odd chunk, padded
                     "fmt " + Le(uint32_t(fmt.size()), 4) + fmt + "data" + Le(uint32_t(data.size()), 4) + data;
  // The outer size counts all that follows it, "WAVE" included, but not the 8 bytes before.
  return "RIFF" + Le(uint32_t(body.size()), 4) + body;
}

TEST(WavFile, DecodesPcmToMonoAtTheClipRate) {
  std::vector<float> out;
  std::string why;
  // Mono at the clip rate: the values as they are.
  ASSERT_TRUE(DecodeWav(Wav({16384, -16384, 0}, 1, AudioClip::kSampleRate), "a", out, why)) << why;
  // Samples are divided by 32768, so 16384 becomes 0.5.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
  // Stereo: the channels averaged.
  ASSERT_TRUE(DecodeWav(Wav({16384, 0, -16384, -16384}, 2, AudioClip::kSampleRate), "b", out, why)) << why;
  // Four interleaved values make two frames: (16384 + 0) / 2 is 8192, or 0.25, and the second
  // frame averages to -0.5.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
  // Half the rate: twice the samples, the new ones between the old.
  std::vector<int16_t> ramp(100);
  // A straight ramp makes values in between easy to predict: position i holds i x 100.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(i * 100);
  ASSERT_TRUE(DecodeWav(Wav(ramp, 1, AudioClip::kSampleRate / 2), "c", out, why)) << why;
  ASSERT_EQ(out.size(), 200u);
  // At twice the samples, output 3 lies at input position 1.5, halfway between the values 100 and
  // 200.
  EXPECT_NEAR(out[3], (100 + 200) / 2.0f / 32768.0f, 1e-6f);
}

TEST(WavFile, RefusesWhatItCannotPlayAndSaysWhy) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"not RIFF", "OggS and so on, not a wave file", "not a WAV file"},
      {"8 bit", Wav({1, 2}, 1, 8000, 8), "only 16-bit PCM"},
      {"float", Wav({1, 2}, 1, 8000, 16, 3), "only 16-bit PCM"},
      {"no channels", Wav({}, 0, 8000), "damaged format chunk"},
      {"no samples", Wav({}, 1, 8000), "no samples"},
      {"cut short", Wav({1, 2, 3}, 1, 8000).substr(0, 24), "no format chunk"},
  };
  // The reason must carry the name passed in as well as the cause. The file of the last case is
  // cut at 24 bytes, just after the 12-byte RIFF header and the 12-byte padded "LIST" chunk, so
  // the reader runs out before it meets "fmt ".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> out;
    std::string why;
    EXPECT_FALSE(DecodeWav(c.bytes, "clip.wav", out, why));
    EXPECT_NE(why.find("clip.wav: "), std::string::npos) << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  std::vector<float> out;
  std::string why;
  EXPECT_FALSE(ReadWavFile("/nonexistent/line.wav", out, why));
  EXPECT_NE(why.find("/nonexistent/line.wav"), std::string::npos);
}

TEST(WavFile, AFileCutAnywhereIsRefusedOrReadWithinItsBytes) {
  const std::string whole = Wav({100, 200, 300, 400, 500, 600}, 2, 8000);
  // Every proper prefix is tried, from the empty file to one byte short of the whole.
  for (size_t n = 0; n < whole.size(); ++n) {
    std::vector<float> out;
    std::string why;
    // Six stereo values are three frames; going from 8000 to 22050 samples a second makes about
    // 8.3 of them, so more than 9 would mean reading past the data. A refusal must give a reason.
    if (DecodeWav(whole.substr(0, n), "cut", out, why)) EXPECT_LE(out.size(), 9u) << n;
    else EXPECT_FALSE(why.empty()) << n;
  }
}

struct Buses : testing_support::EngineTest {
  AudioSystem& Audio() { return *E().GetSystem<AudioSystem>(); }
};

TEST_F(Buses, TheSnapshotNamesEachSoundsBusAndCarriesTheGains) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["audio.assets.json"], "objects": [
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "MusicLoop", "loop": true, "bus": "music",
      "volume": 0.2}]},
    {"name": "Voice", "components": [{"type": "AudioSource", "clip": "Chime", "bus": "speech"}]},
    {"name": "Click", "components": [{"type": "AudioSource", "clip": "Click", "playOnAwake": false}]}]})"));
  Frames(1);
  EXPECT_TRUE(Audio().IsBusPlaying(AudioBus::Music));
  EXPECT_TRUE(Audio().IsBusPlaying(AudioBus::Speech));
  EXPECT_FALSE(Audio().IsBusPlaying(AudioBus::Sound)) << "the click has not been played";
  Audio().SetBusGain(AudioBus::Music, 0.25f);
  Audio().SetBusGain(AudioBus::Sound, 7);               // at most 1
  Audio().SetBusGain(AudioBus::Speech, std::nanf(""));  // nonsense silences
  // The gains are read without another frame in between, so they must show in a snapshot at once.
  const AudioMix snap = Audio().Snapshot();
  const AudioMix* mix = &snap;
  // Only the two playing sources are listed, in the order of the scene; the click is left out but
  // its bus still has a gain.
  ASSERT_EQ(mix->sounds.size(), 2u);
  EXPECT_EQ(mix->sounds[0].bus, AudioBus::Music);
  EXPECT_FLOAT_EQ(mix->sounds[0].volume, 0.2f) << "a bus gain never writes the source's volume";
  EXPECT_EQ(mix->sounds[1].bus, AudioBus::Speech);
  EXPECT_FLOAT_EQ(mix->busGain[size_t(BusIndex(AudioBus::Music))], 0.25f);
  EXPECT_FLOAT_EQ(mix->busGain[size_t(BusIndex(AudioBus::Sound))], 1.0f);
  EXPECT_FLOAT_EQ(mix->busGain[size_t(BusIndex(AudioBus::Speech))], 0.0f);
  // Gain and volume stay apart on the component too: 0.2 is not turned into 0.2 x 0.25.
  EXPECT_FLOAT_EQ(Find("/Music")->GetComponent<AudioSource>()->volume, 0.2f);
}

}  // namespace
