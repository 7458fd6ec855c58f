// Where an object is on screen, for scenario pointer commands.
#pragma once
#include "platform/core/math.h"

namespace engine {

class Engine;
class SceneObject;

// The centre of a UI object's rectangle, or a 3D object's position seen by
// the main camera. False when it is not on screen.
bool LocateOnScreen(Engine& e, const SceneObject& o, Vec2& out);

}  // namespace engine
