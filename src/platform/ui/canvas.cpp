/*
 * Fits the fixed-size layout into the safe area and converts between screen and world points.
 * DrawingCamera chooses between overlay and camera math for Place, ScreenRay and WorldToScreen
 * alike, so input and placement follow the same mode. Place acts on root canvases only, and also
 * refreshes the screen bounds.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& b) {
  b.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnEnable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->AddCanvas(*this);
  Place();
}

void Canvas::OnDisable() {
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

Camera* Canvas::DrawingCamera() const {
  if (renderMode != CanvasRenderMode::Camera) return nullptr;
  Camera* c = worldCamera.Get();
  return c && c->IsActiveAndEnabled() ? c : nullptr;
}

void Canvas::Place() {
  if (!IsRoot()) return;
  Transform& t = GetTransform();
  // A centred pivot makes the position set below the middle of the layout.
  if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
    rt->size = {kScreenWidth, kScreenHeight};
    rt->pivot = {0.5f, 0.5f};
  }
  // The layout fits the safe area: evenly scaled, centred in it.
  ScreenInsets in;
  if (auto* ui = GetEngine().GetSystem<UiSystem>()) in = ui->SafeAreaInsets();
  const float w = kScreenWidth - in.left - in.right, h = kScreenHeight - in.bottom - in.top;
  // The smaller ratio keeps the whole layout inside. With a left inset of 128 on a 1280 x 720
  // screen, w is 1152, fit is min(0.9, 1) = 0.9 and centre is (704, 360).
  const float fit = std::min(w / kScreenWidth, h / kScreenHeight);
  const Vec2 centre{in.left + w / 2, in.bottom + h / 2};
  // Undoes the shift and scale to express the screen's corners in root units: with that inset, x
  // runs from about -782 to 640.
  screenMin_ = (Vec2{0, 0} - centre) / fit;
  screenMax_ = (Vec2{kScreenWidth, kScreenHeight} - centre) / fit;
  Camera* cam = DrawingCamera();
  if (!cam) {
    t.SetPosition({centre.x, centre.y, 0});
    t.SetRotation(Quat::Identity());
    t.SetLocalScale({fit, fit, 1});
    return;
  }
  const Transform& ct = cam->GetTransform();
  float d = planeDistance;
  // A perspective view grows with distance, so its height is measured at d; an orthographic one is
  // the same at every distance.
  float viewHeight = cam->orthographic ? 2 * cam->orthographicSize : 2 * d * Tan(cam->fieldOfView * kDeg2Rad * 0.5f);
  float s = viewHeight / kScreenHeight;  // world units per screen pixel on the plane
  // The safe area's shift from the screen centre, in pixels; s turns it into world units along the
  // camera's right and up axes.
  const Vec2 off = centre - Vec2{kScreenWidth / 2, kScreenHeight / 2};
  t.SetPosition(ct.Position() + ct.Forward() * d + ct.Right() * (off.x * s) + ct.Up() * (off.y * s));
  t.SetRotation(ct.Rotation());
  t.SetLocalScale({s * fit, s * fit, s * fit});
}

Ray Canvas::ScreenRay(Vec2 screen) const {
  if (Camera* cam = DrawingCamera()) return cam->ScreenPointToRay(screen);
  return {{screen.x, screen.y, 0}, Vec3::Forward()};
}

Vec3 Canvas::WorldToScreen(Vec3 world) const {
  if (Camera* cam = DrawingCamera()) return cam->WorldToScreenPoint(world);
  return {world.x, world.y, 1};
}

Canvas* Canvas::RootOf(const SceneObject& o) {
  Canvas* root = nullptr;
  // There is no early exit: each enabled canvas found higher up replaces the nearer one, leaving
  // the outermost.
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return root;
}

bool Canvas::IsRoot() const {
  // The cached answer depends on enabled flags as well as parents, so the epoch has to change with
  // either.
  if (rootEpoch_ != SceneObject::HierarchyEpoch()) {
    isRoot_ = RootOf(Owner()) == this;
    rootEpoch_ = SceneObject::HierarchyEpoch();
  }
  return isRoot_;
}

}  // namespace engine
