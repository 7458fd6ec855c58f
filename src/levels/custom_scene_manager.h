// The level script on a level's root: the info message, then the objective
// with the level's start event, and at the end the completion message, the
// completion event and, after a delay, the gameplay manager's level-complete
// path. Every delay is in game time, so the chain stands still while the
// game is frozen.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class CustomSceneManager : public engine::Component {
  ENGINE_COMPONENT(CustomSceneManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CustomSceneManager>& b);

  std::string infoMessageText;
  std::string levelObjectiveText;
  std::string levelCompleteNotificationText;
  float waitBeforeInfoMessage = 3;
  float waitBeforeLevelStart = 5;
  float waitBeforeLevelComplete = 5;
  float waitBeforeCustomEvent = 0;
  engine::Event eventOnLevelStart;
  engine::Event eventOnLevelComplete;
  std::vector<engine::Event> customEvents;

  void Start() override;

  void MissionComplete();
  void EnableLevelCompleteInfoMessage();
  void InvokeCustomEvent(int eventIndex);

 private:
  void EnableInfoMessage();
  void EnableMissionStartEvent();
  void LvlComplete();
  void InvokeEvent();
  int m_EventIndex = 0;
};
