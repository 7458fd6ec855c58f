#include "sdl/audio_output.h"

#include <cstring>

#include "platform/audio/audio_system.h"

namespace sdlfront {

bool AudioOutput::Open(engine::AudioSystem* system, std::string* why) {
  Close();
  if (!system) {
    if (why) *why = "no audio system";
    return false;
  }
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
  std::memset(stream, 0, size_t(len));
  if (!self->system_ || !self->mixer_) return;
  auto mix = self->system_->LatestMix();
  const int channels = self->spec_.channels ? self->spec_.channels : 2;
  const int frames = len / int(sizeof(float)) / channels;
  if (mix) self->mixer_->Render(*mix, reinterpret_cast<float*>(stream), frames, channels);
}

}  // namespace sdlfront
