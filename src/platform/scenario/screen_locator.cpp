/*
 * Finds an object's screen point and accepts it only within the screen, its edges included.
 */
#include "platform/scenario/screen_locator.h"

#include "platform/input/input.h"
#include "platform/ui/screen_point.h"

namespace engine {

bool LocateOnScreen(Engine& e, const SceneObject& o, Vec2& out) {
  if (!ScreenPointOf(e, o, out)) return false;
  return out.x >= 0 && out.y >= 0 && out.x <= kScreenWidth && out.y <= kScreenHeight;
}

}  // namespace engine
