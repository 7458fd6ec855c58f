// The two-person dialogue panel: the speakers take turns on one text label,
// the speaking icon tinted normal and scaled to talk, the listener dark and
// scaled to listen. Next and Skip show a second after the panel starts and
// again a second after the second speaker first joins. The panel that
// started last is `_instance`, which the button relays drive.
#pragma once
#include "dialogue/player.h"
#include "platform/reflect/event.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class DialogeManage : public engine::Component {
  ENGINE_COMPONENT(DialogeManage, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DialogeManage>& b);

  static engine::Ref<DialogeManage> _instance;

  Player player1;
  Player player2;
  engine::Ref<engine::Sprite> Player1Image;
  engine::Ref<engine::Sprite> Player2Image;
  engine::Ref<engine::Text> textField;
  engine::Color normalColor = engine::Color::White();
  engine::Color darkColor = engine::Color::White();
  engine::Vec3 TalkScale;
  engine::Vec3 ListenScale;
  engine::Ref<engine::SceneObject> Nextbtn;
  engine::Ref<engine::SceneObject> skipbtn;
  engine::Event start;
  engine::Event OnComplete;
  int playerTern = 0;
  int currentDialoge = 0;

  void Start() override;

  void Next();
  void OnNext();
  void Complete();
  void wait();

 private:
  void Speak(engine::Image& icon);
  void Listen(engine::Image& icon);
  void ShowLine(const Player& p);
  void Player1Turn();
  void Player2Turn();
};
