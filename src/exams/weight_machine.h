// The scale of the weighing module: the weighing animation runs while the
// finger holds the scale; when it has played to its end the result shows
// and two seconds later the module's fade panel comes on.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class WeightMachine : public engine::Component {
  ENGINE_COMPONENT(WeightMachine, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<WeightMachine>& b);
  engine::Ref<engine::Text> Notification;
  engine::Ref<engine::SceneObject> Hand;
  engine::Ref<engine::SceneObject> fadePanel;
  bool ischeck = true;  // weighing not finished: the hint comes back on release
  // What the scale shows when the weighing is done (the level's patient).
  std::string shownWeight = " 105 KG";

  void Pointer_Down();
  void Pointer_Up();
  void Animation_Triiger();

 private:
  void Fade();
};
