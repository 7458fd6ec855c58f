// Scenario expectations about what the 3D world shows: whether the main
// camera sees an object, and whether two objects keep apart.
#include <cmath>
#include <string>

#include "platform/character/sight_line.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scenario/session.h"
#include "platform/scenario/values.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

// The middle of what the object draws (it and its descendants), or a metre
// above its position when it draws nothing.
Vec3 DrawnMiddle(SceneObject& o) {
  Bounds all{};
  bool any = false;
  for (const Renderer* r : o.GetComponentsInChildren<Renderer>()) {
    Bounds b;
    if (!r->IsActiveAndEnabled() || !DrawnBounds(*r, b)) continue;
    if (!any) all = b;
    all.Encapsulate(b.min);
    all.Encapsulate(b.max);
    any = true;
  }
  return any ? all.Center() : o.GetTransform().Position() + Vec3{0, 1, 0};
}

}  // namespace

void Session::ExpectSeen(const Words& w) {
  if (!Need(w, 4, "expect seen PATH true|false") || !OneOf(w[3], "true|false", "expect seen PATH true|false")) return;
  SceneObject* o = FindObject(w[2]);
  if (!o) return;
  Camera* cam = Camera::Main(e_);
  if (!cam) return Fail("expect seen: no main camera");
  const Vec3 middle = DrawnMiddle(*o);
  // Seen means on the screen, in front of the camera, and nothing opaque
  // in the way: a person behind the camera or past the screen's edge is
  // not seen however clear the line to it is.
  const Vec3 at = cam->WorldToScreenPoint(middle);
  if (at.z <= cam->nearClipPlane || at.x < 0 || at.x > kScreenWidth || at.y < 0 || at.y > kScreenHeight) {
    Expect(w[3] == "false", "seen " + w[2], w[3], "false (off the screen)");
    return;
  }
  const Renderer* in = OpaqueAcross(e_, cam->GetTransform().Position(), middle, o);
  Expect((in == nullptr) == (w[3] == "true"), "seen " + w[2], w[3],
         in ? "false (behind " + in->Owner().Path() + ")" : std::string("true"));
}

void Session::ExpectApart(const Words& w) {
  double metres;
  if (!Need(w, 5, "expect apart PATH PATH METRES")) return;
  if (!ParseFloat(w[4], metres) || !(metres >= 0)) return Fail("expect apart takes a distance, got " + w[4]);
  SceneObject* a = FindObject(w[2]);
  SceneObject* b = a ? FindObject(w[3]) : nullptr;
  if (!b) return;
  Vec3 d = a->GetTransform().Position() - b->GetTransform().Position();
  float across = std::hypot(d.x, d.z);
  Expect(across >= metres, "apart " + w[2] + " " + w[3], "at least " + w[4], std::to_string(across));
}

}  // namespace engine
