// The brushing step is done when exactly 16 fades were counted and the
// brush has been let go.
#pragma once
#include "platform/reflect/builder.h"

class nextTool : public engine::Component {
  ENGINE_COMPONENT(nextTool, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<nextTool>& b);
  // False while an instrument is held, true once one was let go.
  static bool toothbrush;

  engine::Ref<engine::SceneObject> Next;
  engine::Ref<engine::SceneObject> Previous;

  void Update() override;

 private:
  void test();
};
