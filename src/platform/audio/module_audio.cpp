#include "platform/audio/module_audio.h"

namespace engine {

void RegisterAudioModule() {}

}  // namespace engine
