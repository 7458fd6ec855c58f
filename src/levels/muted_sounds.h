// Volumes of the sounds that outlive a scene (music, effects), kept while a
// failed level holds everything silent and given back when that scene ends,
// so clicks and effects are heard again in the next scene.
#pragma once
#include "platform/audio/audio_source.h"

namespace MutedSounds {
// Keeps the volume the source has now, unless it is already kept.
void Remember(engine::AudioSource& source);
// Gives every kept source that still exists its volume back.
void Restore();
}  // namespace MutedSounds
