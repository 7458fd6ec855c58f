// The treatment scene's manager: the objective panel and its messages, the
// level-complete and level-failed panels, the closing fade, the stored
// clinic level count and the analytics of each objective shown.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UIManager>& b);

  // The last started manager; the instrument steps show their messages
  // through it.
  static engine::Ref<UIManager> Instant;

  engine::Ref<engine::SceneObject> LvlCompletePanel;
  engine::Ref<engine::SceneObject> LvlFailPanel;
  engine::Ref<engine::SceneObject> ObjectivePanel;
  engine::Ref<engine::SceneObject> OkBtn;  // its parent's animator has the trigger "Off"
  engine::Ref<engine::SceneObject> GPSound;
  engine::Ref<engine::SceneObject> LvlFailSound;
  engine::Ref<engine::SceneObject> LvlCompleteSOund;
  engine::Ref<engine::SceneObject> LastFade;
  engine::Ref<engine::Text> ObjText;

  int objNum = 0;  // the objective shown, counted from 1
  float levelEndDelay = 0;

  void Start() override;

  void Level_Complete();
  void OkbtnPress();
  void TimeScale(int time);
  void LevelEndDelay(float delay);
  void ProgressEnd();
  void ShowAd() {}
  void Show_MidAd() {}

  // Shows `message` on the objective panel until the player presses OK.
  static void ShowMessage(const std::string& message);

 private:
  engine::Sequence Complete();
  engine::Sequence Fail();
  engine::Sequence PanelOff();
  engine::Sequence LevelEnd();
  engine::Sequence WaitOneSecond();
};
