// A way between screens that no other handler offers: the main menu's
// entries to the clinic and the appearance screen, and the buttons back
// to the main menu. A scene that plays its own music (the clinic) sets
// stopMenuMusic, so the menu's tune does not play over it; the main menu
// starts it again when it opens.
#pragma once
#include <string>

#include "platform/reflect/builder.h"

class SceneLink : public engine::Component {
  ENGINE_COMPONENT(SceneLink, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SceneLink>& b);

  bool stopMenuMusic = false;

  void Start() override;
  // Loads the scene of the build list with that name.
  void Load(const std::string& sceneName);
};
