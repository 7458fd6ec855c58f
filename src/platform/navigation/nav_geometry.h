// The static geometry a navigation mesh is built from: the triangles of
// every enabled, solid collider that no rigid body drives and that is not
// itself a walker (a character controller, or on an object with a
// NavMeshAgent). Boxes give their faces, rotated ones included; capsules
// and spheres their bounds.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Collider;

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each
  // Axis-aligned boxes, filled in as solid: Recast rasterises surfaces
  // only, so a box's inside would otherwise count as a room.
  std::vector<Bounds> solids;
  Bounds bounds{};

  bool Empty() const { return triangles.empty(); }
  void AddBox(Vec3 center, Quat rotation, Vec3 half);
  // FNV-1a over the exact numbers: the same geometry gives the same key.
  uint64_t Hash() const;
};

bool IsNavigationStatic(const Collider& c);
NavGeometry GatherNavGeometry(const std::vector<Collider*>& colliders);

}  // namespace engine
