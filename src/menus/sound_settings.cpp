/*
 * Turns the stored mute switches into bus gains. Apply recomputes all three gains from the store
 * each time, so it keeps no state that could go stale.
 */
#include "menus/sound_settings.h"

#include "platform/audio/audio_system.h"
#include "platform/runtime/engine.h"

using namespace engine;

bool SoundSettings::IsMuted(Engine& e, const char* key) { return e.Settings().GetInt(key, 0) != 0; }

void SoundSettings::Toggle(Engine& e, const char* key) {
  e.Settings().SetInt(key, IsMuted(e, key) ? 0 : 1);
  if (auto* self = e.GetSystem<SoundSettings>()) self->Apply();
}

void SoundSettings::Apply() {
  auto* audio = engine_.GetSystem<AudioSystem>();
  if (!audio) return;
  const bool speechOn = !IsMuted(engine_, kSpeechMuted);
  // Muted speech does not count as speaking, so the music is not lowered for a line nobody hears.
  const bool speaking = speechOn && audio->IsBusPlaying(AudioBus::Speech);
  // Muting wins over ducking: 0 when muted, 0.3 during speech, otherwise 1.
  audio->SetBusGain(AudioBus::Music, IsMuted(engine_, kMusicMuted) ? 0.0f : speaking ? kDuckedMusic : 1.0f);
  audio->SetBusGain(AudioBus::Sound, IsMuted(engine_, kSoundMuted) ? 0.0f : 1.0f);
  audio->SetBusGain(AudioBus::Speech, speechOn ? 1.0f : 0.0f);
}
