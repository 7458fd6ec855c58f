// The clinic's home menu: play, rating and more-games links, and the exit
// confirmation on the back key.
#pragma once
#include <string>

#include "platform/reflect/builder.h"

class Mainmenu : public engine::Component {
  ENGINE_COMPONENT(Mainmenu, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Mainmenu>& b);

  std::string Rate;
  std::string Moregames;
  engine::Ref<engine::SceneObject> ExitPanel;
  bool ischeck = false;  // whether the back key last left the exit panel open

  void Update() override;
  void Play();
  void RateUs();
  void MoreGame();
  void Yes();
  void No();
  void Exit();
};
