// World-space shapes of 2D colliders and the tests between them. Boxes are
// the axis-aligned box around the (possibly rotated) collider, the same box
// its world bounds report; every test is inclusive, so touching counts.
#pragma once
#include "platform/core/math.h"

namespace engine {

struct Shape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 min, max;  // box; for a circle, the box around it
  Vec2 center;    // circle
  float radius = 0;

  static Shape2D Box(Vec2 mn, Vec2 mx);
  static Shape2D Circle(Vec2 c, float r);
  void Translate(Vec2 d);
  bool Contains(Vec2 p) const;
};

// How b lies in a: `normal` points from a toward b, moving b by
// normal * depth separates them.
struct Manifold2D {
  Vec2 normal{0, 1};
  float depth = 0;
  Vec2 point;
};

// Axis bits that a push may use (frozen axes are left out).
inline constexpr int kAxisX = 1, kAxisY = 2, kAxisZ = 4;

bool Collide(const Shape2D& a, const Shape2D& b, Manifold2D& out, int freeAxes = kAxisX | kAxisY);
// Whether the world bounds alone decide its overlaps: not claimed in 2D.
inline bool IsItsBox(const Shape2D&) { return false; }
// Whether they touch, when the manifold is not wanted (trigger pairs).
inline bool Overlaps(const Shape2D& a, const Shape2D& b) {
  Manifold2D unused;
  return Collide(a, b, unused);
}

// Ray against one shape; `dir` is unit length. A ray that starts inside hits
// at distance 0 with the normal facing back along the ray.
bool RaycastShape(const Shape2D& s, Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal);

float Dot(Vec2 a, Vec2 b);

}  // namespace engine
