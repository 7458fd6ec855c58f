// The emergency's heart meter: once the countdown starts it empties by
// itself and the player keeps it filled with a button. Below a tenth the
// level is lost, once; three seconds later the panel, the emergency vehicle
// and its sound are switched off.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"

class emergency : public engine::Component {
  ENGINE_COMPONENT(emergency, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<emergency>& b);
  engine::Ref<engine::SceneObject> heart;  // a filled image; its parent carries the heartbeat
  float decelrationRate = 5;               // fill lost per second of game time
  bool startDeceleration = false;          // the countdown runs
  engine::Ref<engine::SceneObject> Esound;
  engine::Ref<engine::SceneObject> car;

  static constexpr float kFailBelow = 0.1f;

  void Update() override;
  void ButtonPress();
  void StartDeceleration(bool value);

 private:
  engine::Sequence Fail();
};
