// Meshes with flat sides: box, rounded box, subdivided plane, and an
// outline pulled into a slab.
#pragma once
#include <vector>

#include "platform/mesh/mesh.h"

namespace engine::meshgen {

// Centred on the origin; every face has its own corners (sharp edges).
Mesh Box(Vec3 size = {1, 1, 1});
// A box whose edges and corners are rounded by `radius` (at most half the
// smallest side) in `segments` steps: a soft, toy-like block.
Mesh RoundedBox(Vec3 size = {1, 1, 1}, float radius = 0.1f, int segments = 3);
// In x and z facing +y, `divisionsX` x `divisionsZ` quads.
Mesh Plane(Vec2 size = {10, 10}, int divisionsX = 1, int divisionsZ = 1);
// A simple outline (x right, y up, either turning) pulled into a slab
// `depth` thick along z, centred on z = 0. Concave outlines work.
Mesh Extrude(const std::vector<Vec2>& outline, float depth);

}  // namespace engine::meshgen
