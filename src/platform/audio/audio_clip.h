// A sound generated from a short description instead of a sound file:
// a tone, a frequency sweep, a noise burst or a melody of notes, shaped by
// a linear attack and release. Samples are mono floats at kSampleRate,
// built once when the asset is loaded (or by Generate for code-made clips);
// a recorded sound's file is decoded when its samples are first needed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_db.h"
#include "platform/core/math.h"

namespace engine {

enum class ClipGenerator { Tone, Chirp, Noise, Melody };
enum class Waveform { Sine, Square, Triangle, Saw };

class AudioClip : public Asset {
  ENGINE_ASSET(AudioClip, "audioClip")
 public:
  static constexpr int kSampleRate = 22050;
  // Longest clip a description may ask for; keeps data from asking for
  // unbounded memory.
  static constexpr float kMaxSeconds = 120;

  static void Reflect(AssetBuilder<AudioClip>& b);

  ClipGenerator generator = ClipGenerator::Tone;
  Waveform waveform = Waveform::Sine;
  float frequency = 440;     // Hz; the start of a chirp
  float endFrequency = 880;  // Hz; chirp only
  float duration = 0.5f;     // seconds; a melody's length is that of its notes
  float volume = 1;          // peak amplitude, 0..1
  std::vector<Vec2> notes;   // melody: [frequency Hz (0: rest), seconds]
  float attack = 0.01f;      // seconds; per note in a melody
  float release = 0.05f;
  int seed = 1;  // noise
  // A recorded sound, relative to the assets folder. Played when the
  // program has a decoder for it (SetFileDecoder); otherwise, or when the
  // file cannot be decoded, the description above is played instead.
  std::string file;

  // Decodes a sound file into mono samples at kSampleRate; false (and
  // `why`) when it cannot. Installed once by the front end that links a
  // decoder; called on the main thread while asset files load.
  using FileDecoder = bool (*)(const std::string& path, std::vector<float>& samples, std::string& why);
  static void SetFileDecoder(FileDecoder decoder);
  // Decodes a sound file with the installed decoder; false (and `why`)
  // when there is none or it cannot.
  static bool DecodeFile(const std::string& path, std::vector<float>& samples, std::string& why);
  // Whether the samples came from `file`.
  bool FromFile() const {
    Ready();
    return fromFile_;
  }

  void OnLoaded(ReadContext& ctx) override;
  // Builds the samples from the fields; false (and `error`) when the
  // description is invalid, leaving the clip empty.
  bool Generate(std::string* error = nullptr);
  // Takes samples made elsewhere (a recorded line read by code); false
  // when there are none or more than the longest clip allows.
  bool SetSamples(std::vector<float> samples);

  float Length() const { return float(SampleCount()) / kSampleRate; }
  size_t SampleCount() const {
    Ready();
    return samples_ ? samples_->size() : 0;
  }
  const std::vector<float>& Samples() const;
  // Shared and never changed once built, so a mixer thread may keep it.
  std::shared_ptr<const std::vector<float>> SharedSamples() const {
    Ready();
    return samples_;
  }

 private:
  std::string Check() const;
  bool LoadFile(const std::string& path, std::string& why) const;
  // A file found at load is decoded on first need: a scene's recorded
  // sounds cost nothing until one plays (a screenshot plays none).
  void Ready() const {
    if (!pendingFile_.empty()) DecodePending();
  }
  void DecodePending() const;
  mutable std::shared_ptr<const std::vector<float>> samples_;
  mutable bool fromFile_ = false;
  mutable std::string pendingFile_;  // full path, until decoded
};

}  // namespace engine
