/*
 * Converts points between the world and the screen, and finds the cameras an engine draws with.
 * Each camera enters a process-wide list in its constructor and leaves it in its destructor;
 * AllEnabled filters and sorts that list against one engine's loaded scenes, and Main picks from
 * the result. The three conversions go through coordinates running from -1 to 1 across the whole
 * screen, and they ignore the viewport fields and the clip planes.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/walk_order.h"

namespace engine {

namespace {
// Every camera in existence, in no order (AllEnabled sorts). There are
// few in play, so the lookups below filter this short list instead of
// walking every object of the loaded scenes each time a pass or a drag
// asks for the main camera; a scene of many leaves it in linear time.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> live;
  return live;
}
}  // namespace

Camera::Camera() {
  AddToSlotList(LiveCameras(), *this, [](Camera& c) -> uint32_t& { return c.liveSlot_; });
}

Camera::~Camera() {
  RemoveFromSlotList(LiveCameras(), *this, [](Camera& c) -> uint32_t& { return c.liveSlot_; });
}

void Camera::Reflect(TypeBuilder<Camera>& b) {
  b.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("viewportOrigin", &Camera::viewportOrigin)
      .Field("viewportSize", &Camera::viewportSize)
      .Field("clearFlags", &Camera::clearFlags);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = GetTransform();
  Vec3 local = Quat::Inverse(t.Rotation()) * (world - t.Position());
  const float aspect = kScreenWidth / kScreenHeight;
  float halfH = orthographic ? orthographicSize : Tan(fieldOfView * kDeg2Rad * 0.5f);
  float nx, ny;
  if (orthographic) {
    nx = local.x / (halfH * aspect);
    ny = local.y / halfH;
  } else {
    // A point in the camera's own plane would divide by zero, so its depth counts as 1e-6 here;
    // the z returned is the real one. Points behind keep a negative z, which mirrors x and y, so
    // callers must look at z first.
    float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    nx = local.x / (z * halfH * aspect);
    ny = local.y / (z * halfH);
  }
  return {(nx + 1) * 0.5f * kScreenWidth, (ny + 1) * 0.5f * kScreenHeight, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  const Transform& t = GetTransform();
  const float aspect = kScreenWidth / kScreenHeight;
  // Pixels to -1..1: x = 960 of 1280 gives 0.5.
  float nx = s.x / kScreenWidth * 2 - 1, ny = s.y / kScreenHeight * 2 - 1;
  Quat r = t.Rotation();
  if (orthographic) {
    // Orthographic rays are parallel, so the screen point moves the start instead of turning the
    // direction.
    Vec3 o = t.Position() + r * Vec3{nx * orthographicSize * aspect, ny * orthographicSize, 0};
    return {o, (r * Vec3::Forward()).Normalized()};
  }
  float halfH = Tan(fieldOfView * kDeg2Rad * 0.5f);
  Vec3 dir = r * Vec3{nx * halfH * aspect, ny * halfH, 1};
  return {t.Position(), dir.Normalized()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Transform& t = GetTransform();
  const float aspect = kScreenWidth / kScreenHeight;
  float nx = s.x / kScreenWidth * 2 - 1, ny = s.y / kScreenHeight * 2 - 1;
  // The perspective view widens with distance, so z = 0 gives the camera's position for every
  // screen point; the orthographic half height is the same at any z.
  float halfH = orthographic ? orthographicSize : Tan(fieldOfView * kDeg2Rad * 0.5f) * s.z;
  return t.Position() + t.Rotation() * Vec3{nx * halfH * aspect, ny * halfH, s.z};
}

std::vector<Camera*> Camera::AllEnabled(Engine& e) {
  const std::vector<Scene*> scenes = e.LoadedScenes();
  std::vector<std::pair<std::vector<size_t>, Camera*>> found;
  std::vector<size_t> key;
  for (Camera* c : LiveCameras())
    if (WalkPosition(*c, scenes, key)) found.emplace_back(key, c);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Camera*> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  // Stable, so equal depths keep the scene order of the sort above: A, B, C with depths 1, 0, 1
  // come out as B, A, C.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::Main(Engine& e) {
  auto all = AllEnabled(e);
  // With several tagged cameras, the first in drawing order wins.
  for (Camera* c : all)
    if (c->Owner().CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
