/*
 * Makes the audio code known to the engine in one call: text names for three enums, the clip as an
 * asset kind, both component types, and the AudioSystem at its place in the system order.
 */
#include "platform/audio/module_audio.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterAudioModule() {
  RegisterEnum<ClipGenerator>({{"tone", 0}, {"chirp", 1}, {"noise", 2}, {"melody", 3}});
  RegisterEnum<Waveform>({{"sine", 0}, {"square", 1}, {"triangle", 2}, {"saw", 3}});
  RegisterEnum<AudioBus>({{"sound", 0}, {"music", 1}, {"speech", 2}});
  AssetKinds::Get().Register<AudioClip>();
  TypeOf<AudioSource>();
  TypeOf<AudioListener>();
  SystemRegistry::Get().Add<AudioSystem>(kOrderAudio);
}

}  // namespace engine
