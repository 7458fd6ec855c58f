// Tests against rotated boxes, done in the box's own axes with the
// axis-aligned tests of shape3d.cpp (which shares those here).
#pragma once
#include "platform/physics/shape3d.h"

namespace engine {

// Axis-aligned box a against capsule b.
bool BoxCapsule(const Shape3D& a, const Shape3D& b, Manifold3D& m, int freeAxes);
bool RayBox(const Bounds& b, Vec3 o, Vec3 dir, float maxDistance, float& distance, Vec3& normal);

// Oriented box a against capsule b; the normal points from a toward b.
bool OrientedBoxCapsule(const Shape3D& a, const Shape3D& b, Manifold3D& m);
bool OrientedRaycast(const Shape3D& s, Vec3 o, Vec3 dir, float maxDistance, float inflate, float& distance,
                     Vec3& normal);
bool OrientedContains(const Shape3D& s, Vec3 p);

}  // namespace engine
