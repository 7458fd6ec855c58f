// The SDL audio device playing the engine's sounds. Opening it never
// fails the game: without a device (SDL_AUDIODRIVER=dummy or none, no
// sound card) it stays silent.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "sdl/mixer.h"

namespace engine {
class AudioSystem;
}

namespace sdlfront {

// Decodes an Ogg Vorbis file into mono samples at the engine's clip rate.
bool DecodeOggVorbis(const std::string& path, std::vector<float>& samples, std::string& why);

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput() { Close(); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Starts playing what `system` publishes; false (and a reason) when
  // there is no device, which leaves the game silent.
  bool Open(engine::AudioSystem* system, std::string* why = nullptr);
  // Stops the device; call before the engine goes away.
  void Close();
  bool IsOpen() const { return device_ != 0; }

 private:
  static void Callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  engine::AudioSystem* system_ = nullptr;
  std::unique_ptr<Mixer> mixer_;
  bool ownsSubsystem_ = false;
};

}  // namespace sdlfront
