#include "sdl/audio_output.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/loader/data_file.h"

namespace sdlfront {

namespace {

// A sound file held in memory, read by libvorbisfile through these callbacks.
struct MemoryFile {
  const std::string& bytes;
  size_t at = 0;
};

size_t ReadMemory(void* to, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const size_t n = std::min(count, (f->bytes.size() - f->at) / size);
  std::memcpy(to, f->bytes.data() + f->at, n * size);
  f->at += n * size;
  return n;
}

// Rates above this are not sounds a recorder makes; they would let a small
// file decode to a great many samples before the length cap stops it.
constexpr long kHighestRate = 192000;

// Appends `mono` at `rate` to `out` at the engine's clip rate (linear).
void AppendResampled(const std::vector<float>& mono, long rate, std::vector<float>& out) {
  if (mono.empty()) return;
  const double step = double(rate) / engine::AudioClip::kSampleRate;
  const size_t count = size_t(double(mono.size()) / step);
  out.reserve(out.size() + count);
  for (size_t i = 0; i < count; ++i) {
    double at = double(i) * step;
    size_t a = std::min(size_t(at), mono.size() - 1);
    size_t b = std::min(a + 1, mono.size() - 1);
    float t = float(at - double(a));
    out.push_back(mono[a] * (1 - t) + mono[b] * t);
  }
}

}  // namespace

// Ogg Vorbis sound files, read through the data-file reader (regular files
// only, at most kMaxSoundFileBytes) and decoded from memory by libvorbisfile
// into the engine's mono samples at its rate (channels averaged, linear
// resampling). A chained file (streams one after another) may change its
// channel count and rate from one stream to the next: each decoded piece is
// read with its own stream's format.
bool DecodeOggVorbis(const std::string& path, std::vector<float>& samples, std::string& why) {
  std::string bytes;
  if (engine::DataFileResult read = engine::ReadDataFile(path, engine::kMaxSoundFileBytes, bytes); !read.ok()) {
    why = path + ": " + read.why;
    return false;
  }
  MemoryFile file{bytes};
  // Read as a stream, start to end: libvorbisfile's seekable reading of a
  // chain starts at its second stream and leaves out the first.
  const ov_callbacks callbacks{&ReadMemory, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
    why = path + ": not a readable Ogg Vorbis file";
    return false;
  }
  const size_t longest = size_t(engine::AudioClip::kMaxSeconds * engine::AudioClip::kSampleRate);
  samples.clear();
  std::vector<float> mono;  // the current stream's samples at its own rate
  long rate = 0;
  for (;;) {
    float** pcm = nullptr;
    int stream = 0;
    long n = ov_read_float(&vf, &pcm, 4096, &stream);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the data (also where one stream of a chain ends)
    const vorbis_info* info = n > 0 ? ov_info(&vf, -1) : nullptr;  // the stream `pcm` came from
    if (!info || info->channels <= 0 || info->rate <= 0) {
      ov_clear(&vf);
      samples.clear();
      why = path + (n < 0 || !info ? ": damaged Ogg Vorbis data" : ": no audio stream");
      return false;
    }
    if (info->rate > kHighestRate) {
      ov_clear(&vf);
      samples.clear();
      why = path + ": a sample rate of " + std::to_string(info->rate) + " Hz, above the " +
            std::to_string(kHighestRate) + " Hz a sound may have";
      return false;
    }
    if (info->rate != rate) {
      AppendResampled(mono, rate, samples);
      mono.clear();
      rate = info->rate;
    }
    const int channels = info->channels;
    for (long i = 0; i < n; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      mono.push_back(sum / float(channels));
    }
    // Past the longest clip the engine refuses it: stop decoding there.
    if (samples.size() + size_t(double(mono.size()) * engine::AudioClip::kSampleRate / double(rate)) > longest) break;
  }
  ov_clear(&vf);
  AppendResampled(mono, rate, samples);
  return true;
}

namespace {
// Every program that links the front end plays the recorded sounds.
[[maybe_unused]] const bool kOggInstalled = [] {
  engine::AudioClip::SetFileDecoder(&DecodeOggVorbis);
  return true;
}();
}  // namespace

bool AudioOutput::Open(engine::AudioSystem* system, std::string* why) {
  // Opening again first releases the earlier device and mixer.
  Close();
  if (!system) {
    if (why) *why = "no audio system";
    return false;
  }
  // Only a subsystem started here is shut down again by this object; one that was already running
  // is left alone.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (why) *why = SDL_GetError();
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  system_ = system;
  // With no changes allowed, SDL converts to the hardware format itself and the callback gets the
  // requested float stereo. The device starts paused, which leaves time to create the mixer.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
  if (device_ == 0) {
    if (why) *why = SDL_GetError();
    system_ = nullptr;
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO), ownsSubsystem_ = false;
    return false;
  }
  mixer_ = std::make_unique<Mixer>(spec_.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  system_ = nullptr;
  mixer_.reset();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

void AudioOutput::Callback(void* userdata, Uint8* stream, int len) {
  auto* self = static_cast<AudioOutput*>(userdata);
  // Silence is written first, so the early return and a missing mix still leave a defined buffer.
  std::memset(stream, 0, size_t(len));
  if (!self->system_ || !self->mixer_) return;
  auto mix = self->system_->LatestMix();
  const int channels = self->spec_.channels ? self->spec_.channels : 2;
  // The length is in bytes: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
  const int frames = len / int(sizeof(float)) / channels;
  if (mix) self->mixer_->Render(*mix, reinterpret_cast<float*>(stream), frames, channels);
}

}  // namespace sdlfront
