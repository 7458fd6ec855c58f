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

  // How far the start-up has got toward the next scene: from 0 when the
  // wait began (the start with a stored answer, or the answer) to 1 when
  // the next scene loads; -1 while nothing is on its way (the question
  // waits for an answer, or this is not the first scene).
  float ProgressToNextScene() const;

 private:
  bool InFirstScene() const;
  void Answer(bool yes);
  void WaitFor(float seconds);
  double waitFrom_ = -1, loadAt_ = -1;  // scaled game time
};
