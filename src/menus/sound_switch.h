// One of the big sound switches (music, sound effects, speech): a tap on
// its object's button flips its setting, which the mixer applies at once,
// and the switch's "off" mark shows while it is muted, whoever changed it.
// It listens to the button itself, so the row of switches can be placed
// anywhere in a scene without paths to itself.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

class SoundSwitch : public engine::Component {
  ENGINE_COMPONENT(SoundSwitch, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SoundSwitch>& b);

  // "MusicMuted", "SoundMuted" or "SpeechMuted".
  std::string key = "MusicMuted";
  // Shown while muted (a cross over the icon); empty: the child "Off".
  engine::Ref<engine::SceneObject> offMark;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  // The button's onClick.
  void Toggle();
  bool Muted() const;

 private:
  void Show();
  bool KnownKey() const;
  engine::Ref<engine::Button> button_;
  engine::ListenerId listener_{};
};
