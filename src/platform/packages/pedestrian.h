// Marks an object as one of the crowd's pedestrians.
#pragma once
#include "platform/scene/component.h"

namespace engine {

class Pedestrian : public Component {
  ENGINE_COMPONENT(Pedestrian, Component)
};

}  // namespace engine
