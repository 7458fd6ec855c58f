// Puts the audio listener on a new object under a given transform (the
// player), so sounds are heard from where the player is.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class CreateAudioListener : public engine::Component {
  ENGINE_COMPONENT(CreateAudioListener, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CreateAudioListener>& b);

  engine::Ref<engine::Transform> parent;

  void Start() override;
};
