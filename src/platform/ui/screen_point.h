// Where objects are on screen, for the scenario runner, tests and tools.
#pragma once
#include "platform/core/math.h"

namespace engine {

class Engine;
class SceneObject;

// The screen position of the centre of `o`: its rectangle's centre for an
// object on a canvas (overlay or camera), otherwise its world position seen
// by the main camera. False when it cannot be seen: inactive, behind the
// camera, no camera, or off the screen.
bool ScreenPointOf(Engine& e, const SceneObject& o, Vec2& out);

// The object of the topmost raycast target under a screen point, or null.
SceneObject* RaycastUi(Engine& e, Vec2 screen);

}  // namespace engine
