/*
 * Drives a level's opening and ending as a chain of delayed calls, each link scheduling the next.
 * Start leads to the info message and then to the objective and start event; MissionComplete leads
 * to the gameplay manager's LevelComplete. Texts appear through the shared message and objective
 * singletons, which must exist by the time a link runs. Custom events form a separate branch with
 * its own delay.
 */
#include "levels/custom_scene_manager.h"

#include "levels/kelvaro_game_manager.h"
#include "levels/objective_setter.h"
#include "levels/slider_and_message_manager.h"
#include "platform/runtime/engine.h"

using namespace engine;

// Invoke finds its target by string, so the Timed names here must stay equal to the strings passed
// to Invoke below.
void CustomSceneManager::Reflect(TypeBuilder<CustomSceneManager>& b) {
  b.Field("infoMessageText", &CustomSceneManager::infoMessageText)
      .Field("levelObjectiveText", &CustomSceneManager::levelObjectiveText)
      .Field("levelCompleteNotificationText", &CustomSceneManager::levelCompleteNotificationText)
      .Field("waitBeforeInfoMessage", &CustomSceneManager::waitBeforeInfoMessage)
      .Field("waitBeforeLevelStart", &CustomSceneManager::waitBeforeLevelStart)
      .Field("waitBeforeLevelComplete", &CustomSceneManager::waitBeforeLevelComplete)
      .Field("waitBeforeCustomEvent", &CustomSceneManager::waitBeforeCustomEvent)
      .Field("eventOnLevelStart", &CustomSceneManager::eventOnLevelStart)
      .Field("eventOnLevelComplete", &CustomSceneManager::eventOnLevelComplete)
      .Field("customEvents", &CustomSceneManager::customEvents)
      .Handler("MissionComplete", &CustomSceneManager::MissionComplete)
      .Handler("EnableLevelCompleteInfoMessage", &CustomSceneManager::EnableLevelCompleteInfoMessage)
      .Handler("InvokeCustomEvent", &CustomSceneManager::InvokeCustomEvent)
      .Timed("EnableInfoMessage", &CustomSceneManager::EnableInfoMessage)
      .Timed("EnableMissionStartEvent", &CustomSceneManager::EnableMissionStartEvent)
      .Timed("LvlComplete", &CustomSceneManager::LvlComplete)
      .Timed("InvokeEvent", &CustomSceneManager::InvokeEvent);
}

namespace {
void ZeroAxes(Engine& e) {
  e.GetInput().SetAxis("Horizontal", 0);
  e.GetInput().SetAxis("Vertical", 0);
}
}  // namespace

// With the default delays the message appears 3 seconds after Start and the objective 5 seconds
// later, at 8 seconds.
void CustomSceneManager::Start() {
  ZeroAxes(GetEngine());
  Invoke("EnableInfoMessage", waitBeforeInfoMessage);
}

void CustomSceneManager::EnableInfoMessage() {
  SliderAndMessageManager& hud = *SliderAndMessageManager::instance;
  hud.messageText->SetText(infoMessageText);
  hud.EnableMessage();
  Invoke("EnableMissionStartEvent", waitBeforeLevelStart);
}

void CustomSceneManager::EnableMissionStartEvent() {
  ObjectiveSetter::instance->SetObjective(levelObjectiveText);
  eventOnLevelStart.Invoke();
}

// The completion event fires at once, together with the message; only the hand-over to the
// gameplay manager waits.
void CustomSceneManager::MissionComplete() {
  ZeroAxes(GetEngine());
  SliderAndMessageManager& hud = *SliderAndMessageManager::instance;
  hud.SetMessageText(levelCompleteNotificationText);
  hud.EnableMessage();
  eventOnLevelComplete.Invoke();
  Invoke("LvlComplete", waitBeforeLevelComplete);
}

void CustomSceneManager::EnableLevelCompleteInfoMessage() {
  SliderAndMessageManager& hud = *SliderAndMessageManager::instance;
  hud.SetMessageText(levelCompleteNotificationText);
  hud.EnableMessage();
}

void CustomSceneManager::LvlComplete() { KelvaroGameManager::instance->LevelComplete(); }

// The delayed call takes no argument, so the index is parked in m_EventIndex until InvokeEvent
// reads it; a later call within the delay replaces it.
void CustomSceneManager::InvokeCustomEvent(int eventIndex) {
  m_EventIndex = eventIndex;
  Invoke("InvokeEvent", waitBeforeCustomEvent);
}

// A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
void CustomSceneManager::InvokeEvent() { customEvents.at(size_t(m_EventIndex)).Invoke(); }
