// Meshes turned about the y axis from a profile: the lathe itself, and the
// round shapes built on it (sphere, capsule, cylinder, cone). Round sides
// are smooth; the flat ends of cylinders and cones have sharp rims.
#pragma once
#include <vector>

#include "platform/mesh/mesh.h"

namespace engine::meshgen {

// `profile` is (radius, y) from the bottom up. A profile that starts or
// ends at radius 0 closes there; open ends get flat discs when `capEnds`.
Mesh Lathe(const std::vector<Vec2>& profile, int segments, bool capEnds = true);

Mesh Sphere(float radius = 0.5f, int rings = 12, int segments = 16);
// `height` from end to end, caps included.
Mesh Capsule(float radius = 0.5f, float height = 2, int capRings = 6, int segments = 16);
Mesh Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
// Base at y = -height / 2, tip at +height / 2.
Mesh Cone(float radius = 0.5f, float height = 1, int segments = 16);

}  // namespace engine::meshgen
