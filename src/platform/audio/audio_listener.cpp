/*
 * Keeps the listener in the AudioSystem's list while it is enabled; if the engine has no such
 * system, nothing happens.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void AudioListener::OnEnable() {
  if (auto* s = GetEngine().GetSystem<AudioSystem>()) s->Add(this);
}

void AudioListener::OnDisable() {
  if (auto* s = GetEngine().GetSystem<AudioSystem>()) s->Remove(this);
}

}  // namespace engine
