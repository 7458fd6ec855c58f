#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace engine {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxQueryNodes = 8192;

// Recast puts a flat face's walkable top at the top of the cell the face
// lies in, a whole cell above it when the face lies on a cell's bottom
// (every span is at least a cell thick), and its detail mesh adds one more
// cell: walkers would stand up to two cells (0.2 m) above the floor. So the
// grid is laid with the floor of most area just under a cell's top, by
// this fraction of a cell, and the mesh is lowered by that and the detail
// mesh's cell: that floor, and every floor a whole number of cells above or
// below it, comes out on its surface.
constexpr float kUnderTop = 0.05f;

// The height of the flat upward faces of most area (by the millimetre);
// the geometry's bottom when there is none.
float MainFloorHeight(const NavGeometry& g, float minUp) {
  std::map<long, float> area;
  const float* v = g.vertices.data();
  for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
    const float* a = v + 3 * g.triangles[t];
    const float* b = v + 3 * g.triangles[t + 1];
    const float* c = v + 3 * g.triangles[t + 2];
    const Vec3 n = Vec3::Cross({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, {c[0] - a[0], c[1] - a[1], c[2] - a[2]});
    const float len = n.Length();
    if (len <= 0 || n.y < minUp * len || std::fabs(b[1] - a[1]) > 1e-3f || std::fabs(c[1] - a[1]) > 1e-3f) continue;
    area[std::lround(double(a[1]) * 1000)] += len / 2;
  }
  if (area.empty()) return g.bounds.min.y;
  const auto most =
      std::max_element(area.begin(), area.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  return float(double(most->first) / 1000);
}

// Recast's build steps, each freeing what it made.
struct Scratch {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  // Runs on every early return of Build; the free functions accept null for steps not reached.
  ~Scratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(contours);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

}  // namespace

// The query refers to the mesh, so it goes first. Either may be null when Build gave up halfway.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& g, const NavBuildSettings& s, std::string& error) {
  if (g.Empty()) {
    error = "no static geometry";
    return nullptr;
  }
  rcContext ctx(false);
  rcConfig cfg{};
  Vec3 size = g.bounds.Size();
  cfg.cs = std::max({s.cellSize, size.x / float(s.maxCells), size.z / float(s.maxCells), 0.01f});
  cfg.ch = std::max(s.cellHeight, 0.01f);
  cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
  cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch * 1;
  // Room above the highest top for the walker; the grid's bottom below
  // the geometry's, laid from the main floor (see kUnderTop).
  Vec3 lo = g.bounds.min, hi = g.bounds.max + Vec3{0, s.agentHeight, 0};
  const float floorY = MainFloorHeight(g, std::cos(cfg.walkableSlopeAngle * kDeg2Rad));
  const float cellsDown = std::ceil(std::max(0.0f, floorY - lo.y) / cfg.ch) + 1;
  cfg.bmin[0] = lo.x;
  cfg.bmin[1] = floorY - (cellsDown - kUnderTop) * cfg.ch;
  cfg.bmin[2] = lo.z;
  cfg.bmax[0] = hi.x;
  cfg.bmax[1] = hi.y;
  cfg.bmax[2] = hi.z;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Scratch k;
  const int nverts = int(g.vertices.size() / 3), ntris = int(g.triangles.size() / 3);
  std::vector<unsigned char> areas(size_t(ntris), 0);
  k.solid = rcAllocHeightfield();
  if (!k.solid || !rcCreateHeightfield(&ctx, *k.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "heightfield";
    return nullptr;
  }
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nverts, g.triangles.data(), ntris,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.triangles.data(), areas.data(), ntris, *k.solid,
                            cfg.walkableClimb)) {
    error = "rasterising";
    return nullptr;
  }
  // Fill solid boxes: a column from their bottom to their top in every cell
  // whose centre they cover, merged with the faces' spans (whose top keeps
  // its walkable flag).
  for (const Bounds& b : g.solids) {
    int x0 = int(std::ceil((b.min.x - cfg.bmin[0]) / cfg.cs - 0.5f)),
        x1 = int(std::floor((b.max.x - cfg.bmin[0]) / cfg.cs - 0.5f));
    int z0 = int(std::ceil((b.min.z - cfg.bmin[2]) / cfg.cs - 0.5f)),
        z1 = int(std::floor((b.max.z - cfg.bmin[2]) / cfg.cs - 0.5f));
    int lo = std::clamp(int(std::floor((b.min.y - cfg.bmin[1]) / cfg.ch)), 0, RC_SPAN_MAX_HEIGHT);
    int hi = std::clamp(int(std::ceil((b.max.y - cfg.bmin[1]) / cfg.ch)), 0, RC_SPAN_MAX_HEIGHT);
    if (hi <= lo) continue;
    for (int z = std::max(z0, 0); z <= std::min(z1, cfg.height - 1); ++z)
      for (int x = std::max(x0, 0); x <= std::min(x1, cfg.width - 1); ++x)
        if (!rcAddSpan(&ctx, *k.solid, x, z, (unsigned short)lo, (unsigned short)hi, RC_NULL_AREA, cfg.walkableClimb)) {
          error = "filling boxes";
          return nullptr;
        }
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *k.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *k.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *k.solid);
  k.chf = rcAllocCompactHeightfield();
  if (!k.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *k.solid, *k.chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *k.chf) || !rcBuildDistanceField(&ctx, *k.chf) ||
      !rcBuildRegions(&ctx, *k.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "regions";
    return nullptr;
  }
  k.contours = rcAllocContourSet();
  if (!k.contours || !rcBuildContours(&ctx, *k.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *k.contours)) {
    error = "contours";
    return nullptr;
  }
  k.pmesh = rcAllocPolyMesh();
  if (!k.pmesh || !rcBuildPolyMesh(&ctx, *k.contours, cfg.maxVertsPerPoly, *k.pmesh)) {
    error = "polygons";
    return nullptr;
  }
  k.dmesh = rcAllocPolyMeshDetail();
  if (!k.dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *k.pmesh, *k.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *k.dmesh)) {
    error = "detail mesh";
    return nullptr;
  }
  if (k.pmesh->npolys == 0) {
    error = "nothing walkable";
    return nullptr;
  }
  for (int i = 0; i < k.pmesh->npolys; ++i)
    if (k.pmesh->areas[i] == RC_WALKABLE_AREA) k.pmesh->flags[i] = 1;
  // Down onto the floors (see kUnderTop): the polygons' corners through the
  // origin, the detail mesh's points each.
  const float under = kUnderTop * cfg.ch;
  for (int i = 0; i < k.dmesh->nverts; ++i) k.dmesh->verts[3 * i + 1] -= cfg.ch + under;

  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = k.pmesh->verts;
  p.vertCount = k.pmesh->nverts;
  p.polys = k.pmesh->polys;
  p.polyAreas = k.pmesh->areas;
  p.polyFlags = k.pmesh->flags;
  p.polyCount = k.pmesh->npolys;
  p.nvp = k.pmesh->nvp;
  p.detailMeshes = k.dmesh->meshes;
  p.detailVerts = k.dmesh->verts;
  p.detailVertsCount = k.dmesh->nverts;
  p.detailTris = k.dmesh->tris;
  p.detailTriCount = k.dmesh->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, k.pmesh->bmin);
  rcVcopy(p.bmax, k.pmesh->bmax);
  p.bmin[1] -= under;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&p, &data, &dataSize)) {
    error = "Detour data";
    return nullptr;
  }
  std::unique_ptr<NavMesh> out(new NavMesh);
  out->mesh_ = dtAllocNavMesh();
  if (!out->mesh_ || dtStatusFailed(out->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "Detour mesh";
    return nullptr;
  }
  out->query_ = dtAllocNavMeshQuery();
  if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, kMaxQueryNodes))) {
    error = "Detour query";
    return nullptr;
  }
  out->polygons_ = k.pmesh->npolys;
  return out;
}

bool NavMesh::Nearest(Vec3 p, Vec3& out, Vec3 reach) const {
  dtQueryFilter filter;
  float c[3] = {p.x, p.y, p.z}, e[3] = {reach.x, reach.y, reach.z}, n[3];
  dtPolyRef ref = 0;
  // Detour reports success with a zero ref when no polygon lies within reach, hence the second
  // test.
  if (dtStatusFailed(query_->findNearestPoly(c, e, &filter, &ref, n)) || !ref) return false;
  out = {n[0], n[1], n[2]};
  return true;
}

namespace {
// Detour draws through a plain function; the seed lives here meanwhile.
uint32_t* gSeed = nullptr;
// Steps the caller's seed and keeps its top 24 bits, which a float holds exactly: the largest
// result is 16777215 / 16777216, so 1 is never returned.
float Draw() {
  *gSeed = *gSeed * 1664525u + 1013904223u;
  return float(*gSeed >> 8) / float(1u << 24);
}
}  // namespace

bool NavMesh::RandomPointNear(Vec3 center, float radius, uint32_t& seed, Vec3& out) const {
  dtQueryFilter filter;
  const float reach[3] = {2, 4, 2};
  float c[3] = {center.x, center.y, center.z}, n[3], r[3];
  dtPolyRef start = 0, ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(c, reach, &filter, &start, n)) || !start) return false;
  gSeed = &seed;
  // The circle limits which polygons are visited, not the exact point, so the result can lie
  // somewhat beyond the radius. The seed moves on with each draw, and equal seeds on the same mesh
  // repeat the same point.
  dtStatus st = query_->findRandomPointAroundCircle(start, n, std::max(radius, 0.01f), &filter, Draw, &ref, r);
  gSeed = nullptr;
  if (dtStatusFailed(st) || !ref) return false;
  out = {r[0], r[1], r[2]};
  return true;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  // Cleared first, so a failed search leaves no old corners behind.
  corners.clear();
  dtQueryFilter filter;
  const float reach[3] = {2, 4, 2};
  float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z}, na[3], nb[3];
  dtPolyRef ra = 0, rb = 0;
  if (dtStatusFailed(query_->findNearestPoly(a, reach, &filter, &ra, na)) || !ra) return false;
  if (dtStatusFailed(query_->findNearestPoly(b, reach, &filter, &rb, nb)) || !rb) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  // An unreachable goal is not a failure: Detour returns the polygons leading closest to it, and
  // the last one then differs from rb.
  if (dtStatusFailed(query_->findPath(ra, rb, na, nb, &filter, polys.data(), &count, kMaxPathPolys)) || count == 0)
    return false;
  float end[3] = {nb[0], nb[1], nb[2]};
  if (polys[size_t(count - 1)] != rb) {
    // Partial: end at the point of the last polygon nearest the goal.
    query_->closestPointOnPoly(polys[size_t(count - 1)], nb, end, nullptr);
  }
  std::vector<float> straight(size_t(kMaxPathPolys) * 3);
  int n = 0;
  // Pulls the polygon corridor tight into corner points, three floats each, starting at the
  // snapped start and finishing at `end`.
  if (dtStatusFailed(
          query_->findStraightPath(na, end, polys.data(), count, straight.data(), nullptr, nullptr, &n, kMaxPathPolys)))
    return false;
  for (int i = 0; i < n; ++i)
    corners.push_back({straight[size_t(i) * 3], straight[size_t(i) * 3 + 1], straight[size_t(i) * 3 + 2]});
  return !corners.empty();
}

}  // namespace engine
