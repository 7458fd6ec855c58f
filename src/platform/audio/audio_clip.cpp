/*
 * Turns a clip's description into mono samples, or takes them from a decoded sound file. When the
 * asset loads, a usable file is merely remembered and decoded at the first request for samples;
 * without one, or when decoding fails, Generate synthesises the description. Generated samples are
 * shared through a process-wide cache keyed by the description. Finished sample buffers are
 * replaced rather than edited, so a holder of the shared pointer keeps valid data when the clip
 * changes.
 */
#include "platform/audio/audio_clip.h"

#include "platform/loader/folder_bounds.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/loader/folder_bounds.h"
#include "platform/runtime/engine.h"

namespace engine {

// These strings are the keys accepted in asset files; a key not listed here is rejected on load,
// and a key left out keeps the member's default.
void AudioClip::Reflect(AssetBuilder<AudioClip>& b) {
  b.Field("generator", &AudioClip::generator)
      .Field("waveform", &AudioClip::waveform)
      .Field("frequency", &AudioClip::frequency)
      .Field("endFrequency", &AudioClip::endFrequency)
      .Field("duration", &AudioClip::duration)
      .Field("volume", &AudioClip::volume)
      .Field("notes", &AudioClip::notes)
      .Field("attack", &AudioClip::attack)
      .Field("release", &AudioClip::release)
      .Field("seed", &AudioClip::seed)
      .Field("file", &AudioClip::file);
}

namespace {
// A function-local static is initialised on first use, so a decoder can be installed even from
// another file's static initialiser.
AudioClip::FileDecoder& Decoder() {
  static AudioClip::FileDecoder decoder = nullptr;
  return decoder;
}
}  // namespace

void AudioClip::SetFileDecoder(FileDecoder decoder) { Decoder() = decoder; }

bool AudioClip::DecodeFile(const std::string& path, std::vector<float>& samples, std::string& why) {
  if (!Decoder()) {
    why = path + ": this program decodes no recorded sounds";
    return false;
  }
  return Decoder()(path, samples, why);
}

namespace {

constexpr float kNyquist = AudioClip::kSampleRate / 2.0f;

// Output lies in -1..1. Sine starts at 0, while triangle and saw start at -1: the triangle gives 1
// - 4 * 0.5 = -1 at phase 0 and peaks at 1 at phase 0.5.
float Wave(Waveform w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Waveform::Sine: return float(std::sin(2 * std::numbers::pi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return float(1 - 4 * std::fabs(phase - 0.5));
    case Waveform::Saw: return float(2 * phase - 1);
  }
  return 0;
}

// Linear fade in and out; both shrink together when they overlap.
float Envelope(size_t i, size_t n, float attack, float release) {
  double len = double(n) / AudioClip::kSampleRate, t = double(i) / AudioClip::kSampleRate;
  double a = attack, r = release;
  // With attack 0.01 and release 0.05 on a 0.03 s sound, scale is 0.5, giving fades of 0.005 s and
  // 0.025 s that meet exactly.
  if (a + r > len && a + r > 0) {
    double scale = len / (a + r);
    a *= scale;
    r *= scale;
  }
  // The lower of the two ramps wins. With an attack above 0 the first sample has gain 0, so the
  // sound starts without a click.
  double g = 1;
  if (a > 0) g = std::min(g, t / a);
  if (r > 0) g = std::min(g, (len - t) / r);
  return float(std::clamp(g, 0.0, 1.0));
}

size_t SampleCountFor(double seconds) { return size_t(std::llround(seconds * AudioClip::kSampleRate)); }

// Appends n samples gliding linearly from f0 to f1. The phase is accumulated from the current
// frequency instead of computed from time, which keeps the wave continuous during a sweep.
void AppendWave(std::vector<float>& out, const AudioClip& c, Waveform w, float f0, float f1, size_t n) {
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // Dividing by n - 1 makes the last sample reach f1; a single sample would divide by zero,
    // hence the test.
    double f = n > 1 ? f0 + (f1 - f0) * double(i) / double(n - 1) : f0;
    // A frequency of 0 is a rest: it still appends its samples, as silence, so the timing of later
    // notes holds.
    out.push_back(f > 0 ? Wave(w, phase) * c.volume * Envelope(i, n, c.attack, c.release) : 0.0f);
    phase += f / AudioClip::kSampleRate;
    // Keeps the phase in [0, 1) as Wave expects.
    phase -= std::floor(phase);
  }
}

void AppendNoise(std::vector<float>& out, const AudioClip& c) {
  size_t n = SampleCountFor(c.duration);
  // Xorshift never leaves state 0, so seed 0 is replaced by a fixed constant. Equal seeds give
  // equal noise.
  uint32_t x = uint32_t(c.seed) ? uint32_t(c.seed) : 0x9e3779b9u;
  for (size_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    float v = float(x) / float(UINT32_MAX) * 2 - 1;
    out.push_back(v * c.volume * Envelope(i, n, c.attack, c.release));
  }
}

std::string CheckFrequency(const char* name, float f) {
  // Written as !(f > 0) so that NaN is refused too. An empty result means the value is fine.
  if (!(f > 0) || f > kNyquist)
    return std::string(name) + " must be above 0 and at most " + std::to_string(int(kNyquist)) + " Hz";
  return "";
}

// Clips built before, by description: every scene load reads its asset
// files again, and the same sounds need not be synthesised again. Bounded,
// so odd data cannot grow it without end; past the bound clips are built
// but not kept.
constexpr size_t kCacheSamples = size_t(4) << 20;  // 16 MiB of floats

// Entries are not evicted; samples is the running total held against kCacheSamples. One 120 s clip
// takes 2,646,000 of the 4,194,304 samples, so a second of that length is not kept.
struct ClipCache {
  std::mutex lock;
  std::unordered_map<std::string, std::shared_ptr<const std::vector<float>>> byKey;
  size_t samples = 0;
};
ClipCache& Cache() {
  static auto* cache = new ClipCache;  // never destroyed: a mixer may outlive static teardown
  return *cache;
}

template <class T>
void AppendBytes(std::string& key, const T& v) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));
  key.append(bytes, sizeof(T));
}

}  // namespace

// Returns the first problem found, or "" when the description can be built. The negated
// comparisons make NaN fail as well.
std::string AudioClip::Check() const {
  if (!(volume >= 0 && volume <= 1)) return "volume must be between 0 and 1";
  if (!(attack >= 0) || !(release >= 0)) return "attack and release must not be negative";
  // A melody returns from this branch because it ignores duration and frequency, which may then
  // hold anything.
  if (generator == ClipGenerator::Melody) {
    if (notes.empty()) return "a melody needs notes: [[frequency, seconds], ...]";
    double total = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
      if (!(notes[i].x >= 0) || notes[i].x > kNyquist)
        return "note " + std::to_string(i) + ": frequency must be 0 (a rest) up to " + std::to_string(int(kNyquist)) +
               " Hz";
      if (!(notes[i].y > 0)) return "note " + std::to_string(i) + ": seconds must be above 0";
      total += notes[i].y;
    }
    if (total > kMaxSeconds) return "a melody may last at most " + std::to_string(int(kMaxSeconds)) + " s";
    return "";
  }
  if (!(duration > 0) || duration > kMaxSeconds)
    return "duration must be above 0 and at most " + std::to_string(int(kMaxSeconds)) + " s";
  if (generator == ClipGenerator::Noise) return "";
  std::string e = CheckFrequency("frequency", frequency);
  if (e.empty() && generator == ClipGenerator::Chirp) e = CheckFrequency("endFrequency", endFrequency);
  return e;
}

// The old state is dropped first, so a failure leaves the clip empty instead of playing stale
// samples.
bool AudioClip::Generate(std::string* error) {
  samples_.reset();
  pendingFile_.clear();
  fromFile_ = false;
  std::string problem = Check();
  if (!problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  // The key must cover each field that affects the output; a new one left out would let different
  // sounds share samples. The fixed-size fields come first and the notes last, so no separators
  // are needed.
  std::string key;
  AppendBytes(key, generator);
  AppendBytes(key, waveform);
  for (float f : {frequency, endFrequency, duration, volume, attack, release}) AppendBytes(key, f);
  AppendBytes(key, seed);
  for (const Vec2& n : notes) {
    AppendBytes(key, n.x);
    AppendBytes(key, n.y);
  }
  {
    // Held for the lookup alone, so synthesis does not block other users of the cache.
    std::lock_guard<std::mutex> hold(Cache().lock);
    auto it = Cache().byKey.find(key);
    if (it != Cache().byKey.end()) {
      samples_ = it->second;
      return true;
    }
  }
  auto out = std::make_shared<std::vector<float>>();
  switch (generator) {
    case ClipGenerator::Tone: AppendWave(*out, *this, waveform, frequency, frequency, SampleCountFor(duration)); break;
    case ClipGenerator::Chirp:
      AppendWave(*out, *this, waveform, frequency, endFrequency, SampleCountFor(duration));
      break;
    case ClipGenerator::Noise: AppendNoise(*out, *this); break;
    case ClipGenerator::Melody: {
      // Note boundaries from the running total, so rounding never drifts
      // and a looping melody keeps its beat.
      double t = 0;
      for (const Vec2& n : notes) {
        // Three notes of 0.33 s end at samples 7277, 14553 and 21830, giving lengths 7277, 7276
        // and 7277. Rounding each note by itself would give 21831.
        size_t begin = SampleCountFor(t);
        t += n.y;
        AppendWave(*out, *this, waveform, n.x, n.x, SampleCountFor(t) - begin);
      }
      break;
    }
  }
  samples_ = std::move(out);
  std::lock_guard<std::mutex> hold(Cache().lock);
  if (Cache().samples + samples_->size() <= kCacheSamples) {
    Cache().samples += samples_->size();
    Cache().byKey.emplace(std::move(key), samples_);
  }
  return true;
}

// Calls the decoder without testing for one; OnLoaded sets a pending file only when a decoder is
// installed. The clip is changed on success alone.
bool AudioClip::LoadFile(const std::string& path, std::string& why) const {
  auto out = std::make_shared<std::vector<float>>();
  if (!Decoder()(path, *out, why)) return false;
  if (out->empty() || out->size() > size_t(kMaxSeconds * kSampleRate)) {
    why = path + ": " + (out->empty() ? "no samples" : "longer than the longest clip allowed");
    return false;
  }
  samples_ = std::move(out);
  fromFile_ = true;
  return true;
}

void AudioClip::OnLoaded(ReadContext& ctx) {
  std::string error;
  fromFile_ = false;
  pendingFile_.clear();
  if (!file.empty() && Decoder()) {
    Engine* e = Engine::Current();
    std::string dir = e ? e->Options().assetsDir : std::string();
    // Without a current engine, or with an empty assets folder, the name is used as it stands.
    std::string path = dir.empty() ? file : dir + "/" + file;
    std::error_code ec;
    std::string target;
    if (!dir.empty() && !ResolvesInside(path, dir, &target)) {
      Log::Error("audio clip " + Name() + ": " + path + " is a link to " + target +
                 ", outside the assets folder; it is not read, its description plays instead");
    } else if (std::filesystem::is_regular_file(path, ec)) {
      // Returns before the description is checked; an invalid one shows up later, as a log line,
      // if decoding fails.
      samples_.reset();
      pendingFile_ = std::move(path);
      return;
    } else {
      Log::Info("audio clip " + Name() + ": " + path + ": no such file; playing its description instead");
    }
  }
  if (!Generate(&error)) ctx.Error(error);
}

void AudioClip::DecodePending() const {
  const std::string path = std::move(pendingFile_);
  // Cleared before decoding, so a file that fails is not tried again on each access. The explicit
  // clear is needed because a moved-from string has unspecified contents.
  pendingFile_.clear();
  std::string why;
  if (LoadFile(path, why)) return;
  Log::Info("audio clip " + Name() + ": " + why + "; playing its description instead");
  // The description is the clip's own data, filled in by the asset file.
  auto* self = const_cast<AudioClip*>(this);
  std::string error;
  if (!self->Generate(&error)) Log::Error("audio clip " + Name() + ": " + error);
}

bool AudioClip::SetSamples(std::vector<float> samples) {
  if (samples.empty() || samples.size() > size_t(kMaxSeconds * kSampleRate)) return false;
  samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
  // Forgets a file still waiting, or the next access would decode it over these samples.
  pendingFile_.clear();
  fromFile_ = true;
  return true;
}

const std::vector<float>& AudioClip::Samples() const {
  // Lets an empty clip return a valid reference. For other clips the reference lasts while the
  // clip keeps these samples; SharedSamples suits longer use.
  static const std::vector<float> kEmpty;
  Ready();
  return samples_ ? *samples_ : kEmpty;
}

}  // namespace engine
