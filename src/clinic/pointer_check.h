// A treatment step is done when its container has no targets left and an
// instrument has been let go: the message after 0.5 s, the next step group
// after 2 s.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class PointerCheck : public engine::Component {
  ENGINE_COMPONENT(PointerCheck, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PointerCheck>& b);

  // False while an instrument is held, true once one was let go.
  static bool ischek;

  engine::Ref<engine::SceneObject> Next;
  engine::Ref<engine::SceneObject> previous;
  std::vector<engine::Ref<engine::SceneObject>> NextArrows;
  bool scndCheck = false;
  engine::Event SkipFlow;
  bool DialogCehck = false;
  bool toothbrushDailog = false;

  void Update() override;

 private:
  void test();
  void nextEvent();
  void invoking();
};
