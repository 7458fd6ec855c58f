// Triangles of the built-in meshes in their own space, counter-clockwise
// seen from outside: box, sphere and quad 1 across; capsule and cylinder
// 1 across and 2 high; plane 10 x 10 in x and z, facing +y; quad in x and
// y, facing -z.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace sdlfront {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

struct MeshTriangle {
  engine::Vec3 a, b, c;
};

struct MeshData {
  std::vector<MeshTriangle> triangles;
  bool twoSided = false;  // flat meshes show both faces
};

const MeshData& BuiltInMesh(MeshShape shape);

}  // namespace sdlfront
