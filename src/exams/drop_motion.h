// What every drop of the blood test does: a UI image with a fill amount and
// a 2D rigid body that is filled and falls, then is emptied, held still and
// put back at its rest place.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/scene_object.h"

namespace game {

// Filled and falling under `gravityScale`.
void ReleaseDrop(engine::SceneObject& drop, float gravityScale);
// Emptied, weightless, its position frozen, and back at `rest`.
void CatchDrop(engine::SceneObject& drop, engine::Vec3 rest);
// The position freeze lifted (other constraints kept).
void UnfreezeDrop(engine::SceneObject& drop);

}  // namespace game
