/*
 * Update reads both axes and swaps the idling and driving clips when movement starts or stops. The
 * clip now on the source is the only record of the current state. Start has to run first, since it
 * sets the axis names and the base pitch.
 */
#include "menus/generic_audio_controller.h"

#include <cmath>

#include "platform/runtime/engine.h"

void GenericAudioController::Reflect(engine::TypeBuilder<GenericAudioController>& b) {
  b.Field("m_MovementAudio", &GenericAudioController::m_MovementAudio)
      .Field("m_EngineIdling", &GenericAudioController::m_EngineIdling)
      .Field("m_EngineDriving", &GenericAudioController::m_EngineDriving)
      .Field("m_PitchRange", &GenericAudioController::m_PitchRange);
}

void GenericAudioController::Start() {
  m_MovementAxisName = "Vertical";
  m_TurnAxisName = "Horizontal";
  m_OriginalPitch = m_MovementAudio->pitch;
}

void GenericAudioController::Update() {
  const auto& input = GetEngine().GetInput();
  m_MovementInputValue = input.GetAxis(m_MovementAxisName);
  m_TurnInputValue = input.GetAxis(m_TurnAxisName);
  engine::AudioSource& source = *m_MovementAudio;
  // Both axes must be below 0.1 in size: 0.05 and -0.08 count as still, 0.05 and 0.3 as moving.
  bool still = std::fabs(m_MovementInputValue) < 0.1f && std::fabs(m_TurnInputValue) < 0.1f;
  if (still) {
    // Switching only away from the other clip keeps Play from restarting the sound every frame.
    if (source.clip && source.clip == m_EngineDriving) SwitchTo(m_EngineIdling);
  } else if (source.clip && source.clip == m_EngineIdling) {
    SwitchTo(m_EngineDriving);
  }
}

void GenericAudioController::SwitchTo(const engine::Ref<engine::AudioClip>& clip) {
  engine::AudioSource& source = *m_MovementAudio;
  source.clip = clip;
  // The band lies around the pitch taken in Start, so repeated switches do not drift: 1.0 with a
  // range of 0.2 gives 0.8 to 1.2. The range must not be negative, as the distribution needs its
  // lower bound first.
  std::uniform_real_distribution<float> band(m_OriginalPitch - m_PitchRange, m_OriginalPitch + m_PitchRange);
  source.pitch = band(random_);
  source.Play();
}
