// World-space shapes of 3D colliders and the tests between them. A sphere
// is a capsule whose segment is a point. A rotated box keeps its turn
// (`oriented`) for capsules, spheres and rays, so ramps are ramps; box
// against box uses the axis-aligned boxes around them, as their world
// bounds report. Every test is inclusive, so touching counts.
#pragma once
#include "platform/core/math.h"

namespace engine {

struct Shape3D {
  enum class Kind { Box, Capsule };
  Kind kind = Kind::Box;
  Bounds box;  // the shape's world bounds
  Vec3 a, b;   // capsule segment
  float radius = 0;
  // Oriented boxes: centre, rotation and half size in the box's own axes.
  bool oriented = false;
  Vec3 center, half;
  Quat rotation;

  static Shape3D Box(Bounds b);
  static Shape3D OrientedBox(Vec3 center, Quat rotation, Vec3 half);
  static Shape3D Capsule(Vec3 a, Vec3 b, float r);
  static Shape3D Sphere(Vec3 c, float r) { return Capsule(c, c, r); }
  void Translate(Vec3 d);
  bool Contains(Vec3 p) const;
};

// How b lies in a: `normal` points from a toward b, moving b by
// normal * depth separates them.
struct Manifold3D {
  Vec3 normal{0, 1, 0};
  float depth = 0;
  Vec3 point;
};

// `freeAxes`: bits 1, 2, 4 for x, y, z that a push may use.
bool Collide(const Shape3D& a, const Shape3D& b, Manifold3D& out, int freeAxes = 7);
// Whether they touch, when the manifold is not wanted (trigger pairs): two
// boxes touch exactly when their bounds do.
// A box: its world bounds are all a box-box test looks at.
inline bool IsItsBox(const Shape3D& s) { return s.kind == Shape3D::Kind::Box; }
inline bool Overlaps(const Shape3D& a, const Shape3D& b) {
  if (a.kind == Shape3D::Kind::Box && b.kind == Shape3D::Kind::Box) return a.box.Intersects(b.box);
  Manifold3D unused;
  return Collide(a, b, unused);
}

// Ray (unit `dir`) against the shape grown by `inflate` (a sphere cast of
// that radius). Rays starting inside miss, so a camera inside a zone still
// sees past it. Boxes grow as boxes: a sphere cast is generous at corners.
bool RaycastShape(const Shape3D& s, Vec3 origin, Vec3 dir, float maxDistance, float inflate, float& distance,
                  Vec3& normal);

Vec3 ClosestPointOnSegment(Vec3 p, Vec3 a, Vec3 b);
inline float Dot(Vec3 a, Vec3 b) { return Vec3::Dot(a, b); }

}  // namespace engine
