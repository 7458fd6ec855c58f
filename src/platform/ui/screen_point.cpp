/*
 * Converts both ways between objects and screen points. Each direction places the canvases it uses
 * before asking them anything, so that the answer does not rest on an earlier placement.
 */
#include "platform/ui/screen_point.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

bool ScreenPointOf(Engine& e, const SceneObject& o, Vec2& out) {
  if (!o.ActiveInHierarchy()) return false;
  Vec3 s;
  auto* rt = dynamic_cast<const RectTransform*>(&o.GetTransform());
  // A rectangle with no root canvas is treated like any world object and goes through the main
  // camera.
  Canvas* canvas = rt ? Canvas::RootOf(o) : nullptr;
  if (canvas) {
    canvas->Place();
    s = canvas->WorldToScreen(rt->WorldCenter());
  } else {
    Camera* cam = Camera::Main(e);
    if (!cam) return false;
    s = cam->WorldToScreenPoint(o.GetTransform().Position());
  }
  if (s.z <= 0) return false;
  out = s.xy();
  // Points on the screen's edges count as visible. For a point off the screen, `out` has already
  // been written when false is returned.
  return out.x >= 0 && out.y >= 0 && out.x <= kScreenWidth && out.y <= kScreenHeight;
}

SceneObject* RaycastUi(Engine& e, Vec2 screen) {
  UiSystem* ui = e.GetSystem<UiSystem>();
  if (!ui) return nullptr;
  ui->PlaceCanvases();
  Graphic* g = ui->Raycast(screen);
  return g ? &g->Owner() : nullptr;
}

}  // namespace engine
