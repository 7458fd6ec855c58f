/*
 * Builds rotated boxes and tests points, capsules and rays against them by moving the other shape
 * into the box's axes and turning any contact or normal back to world space.
 */
#include "platform/physics/shape3d_oriented.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec3 ToLocal(const Shape3D& s, Vec3 p) { return Quat::Inverse(s.rotation) * (p - s.center); }
Bounds LocalBox(const Shape3D& s) { return {s.half * -1.0f, s.half}; }

}  // namespace

Shape3D Shape3D::OrientedBox(Vec3 c, Quat q, Vec3 h) {
  Shape3D s;
  s.kind = Kind::Box;
  s.oriented = true;
  s.center = c;
  s.rotation = q;
  // A negative half size would put LocalBox's minimum above its maximum.
  s.half = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
  Vec3 ax = q * Vec3{s.half.x, 0, 0}, ay = q * Vec3{0, s.half.y, 0}, az = q * Vec3{0, 0, s.half.z};
  // Sums the reach of the three turned half edges: half size (1, 1, 1) turned 45 degrees about z
  // reaches about 1.41 in x and y.
  Vec3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  s.box = {c - e, c + e};
  return s;
}

bool OrientedContains(const Shape3D& s, Vec3 p) { return LocalBox(s).Contains(ToLocal(s, p)); }

bool OrientedBoxCapsule(const Shape3D& a, const Shape3D& b, Manifold3D& m) {
  Shape3D local = Shape3D::Box(LocalBox(a));
  Shape3D cap = Shape3D::Capsule(ToLocal(a, b.a), ToLocal(a, b.b), b.radius);
  if (!local.box.Intersects(cap.box)) return false;
  Manifold3D lm;
  if (!BoxCapsule(local, cap, lm, 7)) return false;
  m.normal = a.rotation * lm.normal;
  m.depth = lm.depth;
  m.point = a.center + a.rotation * lm.point;
  return true;
}

bool OrientedRaycast(const Shape3D& s, Vec3 o, Vec3 dir, float maxDistance, float inflate, float& distance,
                     Vec3& normal) {
  Vec3 g{inflate, inflate, inflate};
  Bounds b{s.half * -1.0f - g, s.half + g};
  // The direction is turned but not shifted by the centre, so its length holds and RayBox's
  // distance needs no conversion.
  Vec3 lo = ToLocal(s, o), ld = Quat::Inverse(s.rotation) * dir;
  // Tests the grown box: with half size 1 and inflate 0.5, a start at 1.3 misses.
  if (b.Contains(lo)) return false;
  Vec3 n;
  if (!RayBox(b, lo, ld, maxDistance, distance, n)) return false;
  normal = s.rotation * n;
  return true;
}

}  // namespace engine
