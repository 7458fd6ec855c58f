/*
 * Decodes Ogg Vorbis files for the engine and plays the engine's mix through an SDL audio device.
 * A static initialiser installs the decoder. Open creates the device and the mixer, SDL then calls
 * Callback whenever it needs samples, and Close takes everything down. The callback uses system_,
 * mixer_ and spec_, so they are ready before the device is unpaused, and Close drops the first two
 * only after the device is closed.
 */
#include "sdl/audio_output.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace sdlfront {

// Ogg Vorbis sound files, decoded by libvorbisfile into the engine's
// mono samples at its rate (channels averaged, linear resampling).
bool DecodeOggVorbis(const std::string& path, std::vector<float>& samples, std::string& why) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    why = path + ": not a readable Ogg Vorbis file";
    return false;
  }
  // The file is open from here on, so every way out below has to call ov_clear.
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  if (channels <= 0 || rate <= 0) {
    ov_clear(&vf);
    why = path + ": no audio stream";
    return false;
  }
  std::vector<float> mono;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // The count is per channel: 0 marks the end of the stream and a negative value an error.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      why = path + ": damaged Ogg Vorbis data";
      return false;
    }
    for (long i = 0; i < n; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      mono.push_back(sum / float(channels));
    }
    // Tested once per block, so an overlong file stops soon after passing the limit instead of
    // being decoded whole.
    if (mono.size() > size_t(engine::AudioClip::kMaxSeconds * float(rate))) break;  // the engine refuses it
  }
  ov_clear(&vf);
  // Source samples per output sample: a file at twice the engine's rate gives 2, so 1000 samples
  // become 500.
  const double step = double(rate) / engine::AudioClip::kSampleRate;
  samples.clear();
  // A stream without samples counts as success with an empty result.
  if (mono.empty()) return true;
  const size_t count = size_t(double(mono.size()) / step);
  samples.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    double at = double(i) * step;
    size_t a = size_t(at);
    // The last sample has no right neighbour, so the index is clamped. At position 2.25 the result
    // is three quarters of sample 2 plus one quarter of sample 3.
    size_t b = std::min(a + 1, mono.size() - 1);
    float t = float(at - double(a));
    samples.push_back(mono[a] * (1 - t) + mono[b] * t);
  }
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
