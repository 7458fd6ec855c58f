// A step zone of a level: the first time a matching object enters, it
// switches objects, may fire an event and stage a character, starts the
// fade, and four seconds later shows the next objective. It fires once.
#pragma once
#include <string>
#include <vector>

#include "levels/set_animation_parent_and_position.h"
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class KelvaroGameManager;

class LevelInfo : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(LevelInfo, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelInfo>& b);
  engine::Ref<SetAnimationParentAndPosition> updatePosition;
  bool enableObjective = true;
  bool canUpdatePosition = true;
  bool enableFadeImage = true;
  bool canInvokeEvent = false;
  std::string triggerObjectName;
  std::string nextObjective;
  std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
  std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;
  engine::Event eventToInvoke;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void EnableObjective();
  engine::Ref<KelvaroGameManager> gameManager_;
};
