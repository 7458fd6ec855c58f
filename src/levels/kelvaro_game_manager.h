// The manager of the "Gameplay" scene. It keeps the root of the selected
// level and destroys the others, shows the level's objective with the game
// almost frozen, and owns the outcome: pause and resume, level complete
// (rate-us offer, a three-second ad countdown in real time, the complete
// panel and the next level unlocked), level failed, next level, restart and
// the way back to the menu. Small handlers serve the scene data meanwhile.
#pragma once
#include <string>
#include <vector>

#include "levels/custom_scene_manager.h"
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class KelvaroGameManager : public engine::Component {
  ENGINE_COMPONENT(KelvaroGameManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<KelvaroGameManager>& b);

  static engine::Ref<KelvaroGameManager> instance;

  engine::Ref<engine::SceneObject> objectivePanel;
  engine::Ref<engine::SceneObject> pausePanel;
  engine::Ref<engine::SceneObject> levelCompletePanel;  // carries the sound of the win
  engine::Ref<engine::SceneObject> rateUsPanel;
  engine::Ref<engine::SceneObject> levelCompleteNextButton;
  engine::Ref<engine::SceneObject> incinerationButton;
  engine::Ref<engine::SceneObject> compressionButton;
  engine::Ref<engine::SceneObject> levelFailedPanel;  // carries the sound of the loss
  engine::Ref<engine::SceneObject> fadeImage;
  engine::Ref<engine::SceneObject> loadingImage;
  engine::Ref<engine::SceneObject> controllerButtons;
  engine::Ref<engine::SceneObject> adTimerPanel;
  engine::Ref<engine::Text> adTimerText;
  engine::Ref<engine::SceneObject> levelObjective;
  engine::Ref<engine::Text> objectiveText;
  engine::Ref<engine::Image> guidanceImageConversation;
  engine::Ref<engine::Image> accidentPanelImage;
  engine::Ref<engine::Image> guidanceImageGameplay;
  std::vector<engine::Ref<CustomSceneManager>> Scenes;  // level roots by level number
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
  int totalLevels = 0;  // index of the last level
  std::vector<std::string> objectives;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> chair;
  engine::Ref<engine::SceneObject> defib;
  engine::Ref<engine::SceneObject> wareHouseDoor;
  bool canTestLevels = false;
  bool enableObjective = false;
  int levelNumber = 0;

  bool isLevelComplete = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LevelComplete();
  void LevelFailed();
  void SetObjectiveText(std::string text);

  void ObjectiveOK();
  void PauseGame();
  void ResumeGame();
  void Nextlevel();
  void Restart();
  void BackToMenu();
  void OpenLink(std::string url);
  void CloseRateUs();
  void RateUSNoButton();
  void ShowLevelCompletePanel();

  void EnableGuidanceGameplayImage();
  void DisableGuidanceGameplayImage();
  void EnableAccidentGuidanceImage();
  void EnableGuidanceConversationImage();
  void SetPlayerPosition();
  void SetPlayerPositionAt(engine::Transform* where);
  void SetPlayerPositionOf(engine::SceneObject* who);
  void EnableChair();
  void EnableStature();
  void EnableDefib();
  void ResetInput();
  void SetIsKinematicFalseInList(engine::Transform* parent);
  void SetParentOfMultipleObjects(engine::Transform* parent);

 private:
  engine::Sequence RateUs();
  engine::Sequence AdCountdown();
  void StartAdCountdown();
  void LoadScene(const std::string& name);
  int N() const;  // the selected level number, for the analytics texts
};
