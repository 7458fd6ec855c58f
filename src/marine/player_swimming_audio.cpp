/*
 * Reads both axes every frame and switches the audio source component itself on or off, without
 * calling Play or Stop.
 */
#include "marine/player_swimming_audio.h"

#include "platform/runtime/engine.h"

using namespace engine;

void PlayerSwimmingAudio::Reflect(TypeBuilder<PlayerSwimmingAudio>& b) {
  b.Field("swimmingAudioSource", &PlayerSwimmingAudio::swimmingAudioSource);
}

void PlayerSwimmingAudio::Update() {
  const Input& input = GetEngine().GetInput();
  swimmingAudioSource->SetEnabled(input.GetAxis("Vertical") != 0 || input.GetAxis("Horizontal") != 0);
}
