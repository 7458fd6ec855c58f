// Another brushing detector: checks its teeth twice a second and moves on
// once every one of them is clean.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/image.h"

class YellowToothCheck : public engine::Component {
  ENGINE_COMPONENT(YellowToothCheck, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<YellowToothCheck>& b);

  engine::Ref<engine::SceneObject> Next;
  engine::Ref<engine::SceneObject> Previous;
  // The container's children except the last two, taken when it starts.
  std::vector<engine::Ref<engine::SceneObject>> YellowTeeth;
  std::vector<engine::Ref<engine::Image>> cleaned;

  void Start() override;

 private:
  engine::Sequence CheckLoop();
  bool Check();  // true once all are clean
};
