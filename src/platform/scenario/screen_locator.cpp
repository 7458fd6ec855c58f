#include "platform/scenario/screen_locator.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace engine {

bool LocateOnScreen(Engine& e, const SceneObject& o, Vec2& out) {
  if (auto* rt = dynamic_cast<const RectTransform*>(&o.GetTransform())) {
    // Overlay canvases: world units are screen pixels.
    out = rt->WorldCenter().xy();
  } else {
    Camera* cam = Camera::Main(e);
    if (!cam) return false;
    Vec3 s = cam->WorldToScreenPoint(o.GetTransform().Position());
    if (s.z <= 0) return false;
    out = s.xy();
  }
  return out.x >= 0 && out.y >= 0 && out.x <= kScreenWidth && out.y <= kScreenHeight;
}

}  // namespace engine
