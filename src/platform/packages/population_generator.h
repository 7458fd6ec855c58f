// Spawns a crowd at once: `count` copies of a template object, spread
// evenly over a disc of `radius` around the generator and facing
// outward, each marked as a Pedestrian and placed under the generator's
// object.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

class PopulationGenerator : public Component {
  ENGINE_COMPONENT(PopulationGenerator, Component)
 public:
  // More than this in one call is refused as a data error.
  static constexpr int kMaxCount = 5000;
  static void Reflect(TypeBuilder<PopulationGenerator>& b);

  Ref<SceneObject> pedestrianTemplate;
  int count = 10;
  float radius = 10;
  bool generateOnStart = false;

  void Start() override;
  void Generate();
  // The pedestrians spawned so far that still exist.
  std::vector<SceneObject*> Spawned() const;

 private:
  std::vector<Ref<SceneObject>> spawned_;
};

}  // namespace engine
