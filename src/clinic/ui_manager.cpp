/*
 * Runs the treatment scene's panels, sounds and time scale. The public handlers start sequences
 * that wait first and then switch objects, so their effects come later than the call. Start
 * publishes the manager in the static Instant, which ShowMessage goes through, so a manager must
 * have started before a message is shown. objNum counts objectives and is sent to analytics as
 * text, once at the start and once at each press of OK.
 */
#include "clinic/ui_manager.h"

#include "ads/zelt_analytics_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/engine.h"

using namespace engine;

Ref<UIManager> UIManager::Instant;

// The Needs after each of the three sound objects matches the AudioSource that Complete and Fail
// require on them.
void UIManager::Reflect(TypeBuilder<UIManager>& b) {
  b.Field("LvlCompletePanel", &UIManager::LvlCompletePanel)
      .Field("LvlFailPanel", &UIManager::LvlFailPanel)
      .Field("ObjectivePanel", &UIManager::ObjectivePanel)
      .Field("OkBtn", &UIManager::OkBtn)
      .Field("GPSound", &UIManager::GPSound)
      .Needs("AudioSource")
      .Field("LvlFailSound", &UIManager::LvlFailSound)
      .Needs("AudioSource")
      .Field("LvlCompleteSOund", &UIManager::LvlCompleteSOund)
      .Needs("AudioSource")
      .Field("LastFade", &UIManager::LastFade)
      .Field("ObjText", &UIManager::ObjText)
      .Handler("Level_Complete", &UIManager::Level_Complete)
      .Handler("OkbtnPress", &UIManager::OkbtnPress)
      .Handler("TimeScale", &UIManager::TimeScale)
      .Handler("LevelEndDelay", &UIManager::LevelEndDelay)
      .Handler("ProgressEnd", &UIManager::ProgressEnd)
      .Handler("ShowAd", &UIManager::ShowAd)
      .Handler("Show_MidAd", &UIManager::Show_MidAd)
      .Sequence("Complete", &UIManager::Complete)
      .Sequence("Fail", &UIManager::Fail)
      .Sequence("PanelOff", &UIManager::PanelOff)
      .Sequence("LevelEnd", &UIManager::LevelEnd);
}

void UIManager::Start() {
  // A manager that starts later replaces this one, and messages then go to its panel.
  Instant = this;
  // Raised before the report below, so a count starting at 0 is first sent as "1"; the first press
  // of OK sends "2".
  ++objNum;
  SettingsStore& s = GetEngine().Settings();
  if (!s.HasKey("rateus")) {
    s.SetInt("rateus", 0);
    Log::Info("Rate Use Counter    " + std::to_string(s.GetInt("rateus", 0)));
  }
  ZeltAnalyticsManager::reportGeneralEvent(std::to_string(objNum));
}

void UIManager::ShowMessage(const std::string& message) {
  Instant->ObjectivePanel->SetActive(true);
  Instant->ObjText->SetText(message);
}

void UIManager::Level_Complete() { StartSequence(Complete(), "Complete"); }

// Sets time running, triggers the closing animation on the button's parent and leaves hiding the
// panel to PanelOff. The count goes up at once, without waiting for the panel to close.
void UIManager::OkbtnPress() {
  GetEngine().GetTime().SetTimeScale(1);
  SceneObject* parent = OkBtn->Parent();
  // Checked by hand so that the error names the button's path.
  if (!parent) throw MissingReference("OkBtn " + OkBtn->Path() + " has no parent with the closing animation");
  Animator& panelAnim = parent->Require<Animator>();
  panelAnim.SetEnabled(true);
  panelAnim.SetTrigger("Off");
  StartSequence(PanelOff(), "PanelOff");
  ++objNum;
  ZeltAnalyticsManager::reportGeneralEvent(std::to_string(objNum));
}

void UIManager::TimeScale(int time) { GetEngine().GetTime().SetTimeScale(float(time)); }

void UIManager::LevelEndDelay(float delay) {
  // Stored in a member because LevelEnd takes no argument and reads it when it runs. The objective
  // panel goes at once; only the fade waits.
  levelEndDelay = delay;
  ObjectivePanel->SetActive(false);
  StartSequence(LevelEnd(), "LevelEnd");
}

void UIManager::ProgressEnd() { StartSequence(WaitOneSecond(), "ProgressEnd"); }

// The three seconds pass before time is stopped, so play goes on until the panel appears. The
// stored level goes up last, once the panel is on.
Sequence UIManager::Complete() {
  co_await Wait::Seconds(3);
  GetEngine().GetTime().SetTimeScale(0);
  LvlCompleteSOund->Require<AudioSource>().Play();
  GPSound->Require<AudioSource>().Stop();
  LvlCompletePanel->SetActive(true);
  SettingsStore& s = GetEngine().Settings();
  s.AddToInt("Level", 1);  // saturates: a counter at its limit stays there
}

Sequence UIManager::Fail() {
  co_await Wait::Seconds(3);
  GetEngine().GetTime().SetTimeScale(0);
  LvlFailSound->Require<AudioSource>().Play();
  GPSound->Require<AudioSource>().Stop();
  LvlFailPanel->SetActive(true);
}

Sequence UIManager::PanelOff() {
  // Half a second for the "Off" animation before its panel is switched off. The scale is set to 1
  // again afterwards, overriding any value set during the wait.
  co_await Wait::Seconds(0.5);
  GetEngine().GetTime().SetTimeScale(1);
  ObjectivePanel->SetActive(false);
}

Sequence UIManager::LevelEnd() {
  co_await Wait::Seconds(levelEndDelay);
  LastFade->SetActive(true);
}

Sequence UIManager::WaitOneSecond() { co_await Wait::Seconds(1); }
