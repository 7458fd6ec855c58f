// A navigation mesh built by Recast from static geometry, with Detour's
// queries: the nearest walkable point, and paths straightened into the
// corners a walker turns at.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/navigation/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// What the mesh is built for: the walker's size and what it can climb.
struct NavBuildSettings {
  float cellSize = 0.15f;  // grown so the grid stays within maxCells a side
  float cellHeight = 0.1f;
  float agentHeight = 1.8f;
  float agentRadius = 0.3f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45;  // degrees
  int maxCells = 1024;
  bool operator==(const NavBuildSettings&) const = default;
};

class NavMesh {
 public:
  ~NavMesh();
  // Null, with `error` set, when Recast or Detour fails.
  static std::unique_ptr<NavMesh> Build(const NavGeometry& g, const NavBuildSettings& s, std::string& error);

  // The walkable point nearest `p` within `reach` (across and up/down).
  bool Nearest(Vec3 p, Vec3& out, Vec3 reach = {2, 4, 2}) const;
  // Corners from `from` to `to` (both included), each a turn of the
  // straightened path; false when either end is off the mesh or no path
  // joins them. A goal that cannot be reached ends at the nearest point.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // A walkable point within `radius` of the walkable point nearest
  // `center`, drawn from `seed` (advanced), so the same seed walks the same.
  bool RandomPointNear(Vec3 center, float radius, uint32_t& seed, Vec3& out) const;
  int PolygonCount() const { return polygons_; }

  dtNavMesh* Detour() const { return mesh_; }
  dtNavMeshQuery* Query() const { return query_; }

 private:
  NavMesh() = default;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
};

}  // namespace engine
