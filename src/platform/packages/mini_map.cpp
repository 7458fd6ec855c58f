/*
 * Turns world positions and headings into map coordinates around a target, and keeps a
 * process-wide list of enabled maps that AllEnabled filters by engine and puts in order. ToMap and
 * HeadingOnMap both subtract Rotation(), so icons and arrows stay in agreement.
 */
#include "platform/packages/mini_map.h"

#include <cmath>

#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"
#include "platform/scene/walk_order.h"

namespace engine {

namespace {
LiveComponents<MiniMap>& Live() {
  static LiveComponents<MiniMap> live;
  return live;
}
}  // namespace

// Removes the map here as well as in OnDisable, so the list cannot keep a pointer to a destroyed
// one.
MiniMap::~MiniMap() { Live().Remove(this); }
void MiniMap::OnEnable() { Live().Add(this); }
void MiniMap::OnDisable() { Live().Remove(this); }
std::vector<MiniMap*> MiniMap::AllEnabled(Engine& e) { return Live().InWalkOrder(e); }

void MiniMap::Reflect(TypeBuilder<MiniMap>& b) {
  b.Field("target", &MiniMap::target)
      .Field("worldSize", &MiniMap::worldSize)
      .Field("rotateWithTarget", &MiniMap::rotateWithTarget)
      .Handler("SetTarget", &MiniMap::SetTarget);
}

Vec3 MiniMap::Center() const {
  SceneObject* t = target.Get();
  return (t ? t->GetTransform() : GetTransform()).Position();
}

float MiniMap::Rotation() const {
  SceneObject* t = target.Get();
  return t && rotateWithTarget ? t->GetTransform().EulerAngles().y : 0;
}

// Yaw turns +z towards +x; the map puts the turned frame's forward up.
Vec2 MiniMap::ToMap(Vec3 world) const {
  const Vec3 c = Center();
  // The floor keeps a zero or negative worldSize from dividing by zero or mirroring the map.
  const float half = worldSize > 1e-4f ? worldSize * 0.5f : 1e-4f;
  const float dx = (world.x - c.x) / half, dz = (world.z - c.z) / half;
  const float a = Rotation() * kDeg2Rad, cs = Cos(a), sn = Sin(a);
  // With worldSize 100 and a yaw of 90, a point 50 units along +x has dx 1 and dz 0 and lands at
  // (0, 1), the top.
  return {dx * cs - dz * sn, dx * sn + dz * cs};
}

Vec2 MiniMap::HeadingOnMap(float yawDegrees) const {
  const float a = (yawDegrees - Rotation()) * kDeg2Rad;
  return {Sin(a), Cos(a)};
}

}  // namespace engine
