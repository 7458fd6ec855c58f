// Where sound is heard from. The first enabled listener is the one the
// AudioSystem reports to the mixer.
#pragma once
#include "platform/scene/component.h"

namespace engine {

class AudioListener : public Component {
  ENGINE_COMPONENT(AudioListener, Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
