// Start-up: in the first scene of the build it asks once per installation
// for consent to personalised ads, remembers the answer, starts the ad
// layer with it and then loads the next scene of the build. Placed in a
// later scene it only shows the privacy button, through which the scene
// data may offer the question again.
#pragma once
#include "platform/reflect/builder.h"

class UserConsentManager : public engine::Component {
  ENGINE_COMPONENT(UserConsentManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UserConsentManager>& b);

  engine::Ref<engine::SceneObject> TermsPanel;
  engine::Ref<engine::SceneObject> PrivacyButton;
  engine::Ref<engine::SceneObject> Background;

  static constexpr float kStoredAnswerDelay = 2;  // seconds before the ad layer starts
  static constexpr float kAnswerDelay = 1;
  static constexpr float kLoadingDelay = 5;  // seconds from the ad layer to the next scene

  void Start() override;
  void OnClickYes();
  void OnClickNo();
  void LoadNextScene();
  void Loading();

 private:
  bool InFirstScene() const;
  void Answer(bool yes);
};
