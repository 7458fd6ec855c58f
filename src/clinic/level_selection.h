// Handlers of the clinic's level selection screen.
#pragma once
#include <string>

#include "platform/reflect/builder.h"

class LevelSelection : public engine::Component {
  ENGINE_COMPONENT(LevelSelection, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelSelection>& b);

  engine::Ref<engine::SceneObject> Loading;  // overlay shown while a level loads

  // Each level button passes its scene name.
  void SelectLevel(const std::string& level);
  void Back();

 private:
  engine::Sequence Load();
  engine::Sequence TakeDownOverlay(std::string level);
};
