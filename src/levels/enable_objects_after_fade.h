// A zone that, the first time a matching object enters, starts the
// full-screen fade and half a second later switches two lists of objects.
#pragma once
#include <string>
#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class KelvaroGameManager;

class EnableObjectsAfterFade : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(EnableObjectsAfterFade, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EnableObjectsAfterFade>& b);
  std::string triggerObjectName;
  std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
  std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void UpdateObjects();
  engine::Ref<KelvaroGameManager> gameManager_;
};
