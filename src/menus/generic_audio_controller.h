// A vehicle's engine sound: switches between the idling and the driving
// clip when the virtual axes go from standing to moving and back, each
// time at a new random pitch around the starting one.
#pragma once
#include <random>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"

class GenericAudioController : public engine::Component {
  ENGINE_COMPONENT(GenericAudioController, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GenericAudioController>& b);

  engine::Ref<engine::AudioSource> m_MovementAudio;
  engine::Ref<engine::AudioClip> m_EngineIdling;
  engine::Ref<engine::AudioClip> m_EngineDriving;
  float m_PitchRange = 0.2f;

  void Start() override;
  void Update() override;

 private:
  void SwitchTo(const engine::Ref<engine::AudioClip>& clip);

  std::string m_MovementAxisName = "Vertical";
  std::string m_TurnAxisName = "Horizontal";
  float m_MovementInputValue = 0;
  float m_TurnInputValue = 0;
  float m_OriginalPitch = 1;
  std::mt19937 random_{0x5eed};
};
