/*
 * Takes the first scene from the consent answer to the next scene. A stored or fresh answer goes
 * into MediationSettings, then timed calls run LoadNextScene, which starts the ad layer, and
 * Loading, which changes the scene. WaitFor records the same span so that ProgressToNextScene can
 * report it; the delays given to Invoke and to WaitFor must therefore stay in step.
 */
#include "ads/user_consent_manager.h"

#include <algorithm>

#include "ads/ads_plugin.h"
#include "ads/mediation_settings.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace {
void LogConsent() {
  engine::Log::Info(std::string("User consent: ") + (MediationSettings::userConsent ? "True" : "False"));
}
}  // namespace

// The Timed names are the strings Invoke uses below, so renaming one means changing both places.
void UserConsentManager::Reflect(engine::TypeBuilder<UserConsentManager>& b) {
  b.Field("TermsPanel", &UserConsentManager::TermsPanel)
      .Field("PrivacyButton", &UserConsentManager::PrivacyButton)
      .Field("Background", &UserConsentManager::Background)
      .Handler("OnClickYes", &UserConsentManager::OnClickYes)
      .Handler("OnClickNo", &UserConsentManager::OnClickNo)
      .Timed("LoadNextScene", &UserConsentManager::LoadNextScene)
      .Timed("Loading", &UserConsentManager::Loading);
}

bool UserConsentManager::InFirstScene() const {
  engine::Scene* s = GetEngine().Scenes().ActiveScene();
  return s && s->BuildIndex() == 0;
}

void UserConsentManager::Start() {
  // Returning here schedules nothing, so the progress stays at -1 in later scenes.
  if (!InFirstScene()) {
    Background->SetActive(false);
    PrivacyButton->SetActive(true);
    return;
  }
  auto& store = GetEngine().Settings();
  // TermsShown tells a stored refusal from a question never answered, since userConsent reads 0 in
  // both cases.
  if (store.GetInt("TermsShown", 0) != 0) {
    MediationSettings::userConsent = store.GetInt("userConsent", 0) != 0;
    LogConsent();
    Invoke("LoadNextScene", kStoredAnswerDelay);
    // Covers both timers: 2 s to the ad layer plus 5 s to the scene, 7 s in all.
    WaitFor(kStoredAnswerDelay + kLoadingDelay);
    return;
  }
  TermsPanel->SetActive(true);
}

void UserConsentManager::OnClickYes() { Answer(true); }
void UserConsentManager::OnClickNo() { Answer(false); }

void UserConsentManager::Answer(bool yes) {
  auto& store = GetEngine().Settings();
  store.SetInt("userConsent", yes ? 1 : 0);
  store.SetInt("TermsShown", 1);
  // Set before the timer is started, because LoadNextScene reads the consent from here.
  MediationSettings::userConsent = yes;
  LogConsent();
  TermsPanel->SetActive(false);
  // Only the first scene goes on by itself; a second tap while the next
  // scene is already on its way schedules nothing more.
  if (InFirstScene() && !IsInvoking()) {
    Invoke("LoadNextScene", kAnswerDelay);
    WaitFor(kAnswerDelay + kLoadingDelay);
  }
}

void UserConsentManager::WaitFor(float seconds) {
  waitFrom_ = GetEngine().GetTime().TimeSinceStart();
  loadAt_ = waitFrom_ + seconds;
}

float UserConsentManager::ProgressToNextScene() const {
  if (loadAt_ < 0) return -1;
  const double now = GetEngine().GetTime().TimeSinceStart();
  // An answer at 10 s gives a load time of 16, so at 13 the result is 0.5. The clamp holds it at 1
  // if the load comes late.
  return loadAt_ > waitFrom_ ? float(std::clamp((now - waitFrom_) / (loadAt_ - waitFrom_), 0.0, 1.0)) : 1.0f;
}

void UserConsentManager::LoadNextScene() {
  if (AdsPlugin* ads = AdsPlugin::Instance()) ads->initiliazePlugin(MediationSettings::userConsent);
  else engine::Log::Error("UserConsentManager: no AdsPlugin in the first scene; the game goes on without ads");
  engine::Log::Info("Init");
  Invoke("Loading", kLoadingDelay);
}

void UserConsentManager::Loading() {
  engine::Scene* s = GetEngine().Scenes().ActiveScene();
  // Scenes are taken in build order, so the first scene, index 0, leads to index 1.
  if (s) GetEngine().Scenes().LoadScene(s->BuildIndex() + 1);
}
