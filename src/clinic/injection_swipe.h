// The end of the anaesthetic injection: hides the syringe and its tube and
// brings up the pliers. The injection's animation events call `nextobj`
// and `_Destroy` by name.
#pragma once
#include "platform/reflect/builder.h"

class InjectionSwipe : public engine::Component {
  ENGINE_COMPONENT(InjectionSwipe, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<InjectionSwipe>& b);

  engine::Ref<engine::SceneObject> NExt;      // follows the injection animation
  engine::Ref<engine::SceneObject> Tube;      // hidden when the injection ends
  engine::Ref<engine::SceneObject> nextTool;  // the pliers' step group
  bool ischeck = false;                       // show the extraction message

  void _Destroy();

 private:
  void nextobj();
};
