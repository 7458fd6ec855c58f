// Marks an object as one of the crowd's pedestrians. With `wanderRadius`
// above 0 and a NavMeshAgent on its object, it strolls: whenever it has
// no destination or has arrived, it picks a walkable point within that
// radius of where it was placed (a fixed sequence per pedestrian, so a
// run repeats) and walks there on the navigation mesh.
#pragma once
#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class Pedestrian : public Component {
  ENGINE_COMPONENT(Pedestrian, Component)
 public:
  static void Reflect(TypeBuilder<Pedestrian>& b);

  float wanderRadius = 0;

  void Start() override;
  void FixedUpdate() override;

 private:
  Vec3 home_;
  uint32_t seed_ = 0;
};

}  // namespace engine
