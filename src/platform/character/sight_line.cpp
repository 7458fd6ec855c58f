/*
 * Tests a straight line against the world boxes of live renderers, to tell what is drawn across
 * it. OpaqueAcross drives the path: it filters the render settings' list, gets each remaining
 * renderer's box from DrawnBounds and hands it to LineCrossesBox. Boxes are axis-aligned, so a hit
 * means the line meets the box, not necessarily the mesh inside. Model part boxes come through a
 * static cache that outlives each call.
 */
#include "platform/character/sight_line.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

// Model meshes are shared by every copy of a model and rarely change: their
// boxes are worked out once per state of the mesh (its Version), since a
// look across every part of a school each frame would otherwise walk every
// corner of every mesh.
const Bounds& MeshBox(const Mesh& m) {
  struct Entry {
    uint64_t version = 0;
    Bounds box;
  };
  static std::unordered_map<const Mesh*, Entry> cache;
  // Keys are mesh addresses and are not removed one by one, so this bounds the map. It also ends
  // references returned earlier: use or copy a box before the next call.
  if (cache.size() > 8192) cache.clear();
  Entry& e = cache[&m];
  if (e.version != m.Version()) {
    e.version = m.Version();
    e.box = m.GetBounds();
  }
  return e.box;
}

// The root counts as under itself; a null root matches nothing, so a null `ignore` leaves nothing
// out.
bool Under(const SceneObject& o, const SceneObject* root) {
  if (!root) return false;
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p == root) return true;
  return false;
}

}  // namespace

Bounds WorldBox(const Bounds& local, const Transform& t) {
  // Starts inside out so that the first corner sets both ends.
  Bounds out{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks min or max on one axis: i = 5 takes max x, min y, max z.
    Vec3 c{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y, i & 4 ? local.max.z : local.min.z};
    out.Encapsulate(t.TransformPoint(c));
  }
  return out;
}

bool DrawnLocalBounds(const Renderer& r, Bounds& out) {
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
    out = mesh->LocalBounds();
    return true;
  }
  if (const auto* part = dynamic_cast<const ModelPartRenderer*>(&r)) {
    const Mesh* m = part->GetMesh();
    if (!m || m->vertices.empty()) return false;
    out = MeshBox(*m);
    return true;
  }
  return false;
}

bool DrawnBounds(const Renderer& r, Bounds& out) {
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
    out = mesh->WorldBounds();
    return true;
  }
  if (const auto* part = dynamic_cast<const ModelPartRenderer*>(&r)) {
    const Mesh* m = part->GetMesh();
    if (!m || m->vertices.empty()) return false;
    out = WorldBox(MeshBox(*m), part->GetTransform());
    return true;
  }
  return false;
}

bool LineCrossesBox(Vec3 a, Vec3 b, const Bounds& box) {
  // Slabs: the part of the line (0..1) inside each pair of faces.
  float lo = 0, hi = 1;
  const float from[3] = {a.x, a.y, a.z}, d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
  const float mn[3] = {box.min.x, box.min.y, box.min.z}, mx[3] = {box.max.x, box.max.y, box.max.z};
  for (int i = 0; i < 3; ++i) {
    // No movement along this axis, so dividing by d would blow up; the start alone decides.
    if (std::fabs(d[i]) < 1e-9f) {
      if (from[i] < mn[i] || from[i] > mx[i]) return false;
      continue;
    }
    float t0 = (mn[i] - from[i]) / d[i], t1 = (mx[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // For x from 0 to 10 and a box from 4 to 6, lo becomes 0.4 and hi 0.6. A box from -6 to -4
    // gives hi = -0.4, below lo, so boxes behind the start miss.
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}

SceneObject& DrawnWhole(SceneObject& o) {
  SceneObject* whole = &o;
  while (SceneObject* p = whole->Parent()) {
    // A parent that draws nothing ends the climb, even if something above it draws.
    if (!p->GetComponent<Renderer>() && !p->GetComponent<ModelRenderer>()) break;
    whole = p;
  }
  return *whole;
}

const Renderer* OpaqueAcross(Engine& e, Vec3 from, Vec3 to, const SceneObject* ignore) {
  const RenderSettings* rs = RenderSettings::Of(e);
  if (!rs) return nullptr;
  const Renderer* first = nullptr;
  float nearest = INFINITY;
  for (const Renderer* r : rs->LiveRenderers()) {
    if (!r->IsActiveAndEnabled() || Under(r->Owner(), ignore)) continue;
    const Material* m = r->material.Get();
    // A renderer without a material counts as opaque, as does an alpha of exactly 0.5.
    if (m && m->color.a < 0.5f) continue;  // see-through
    Bounds box;
    if (!DrawnBounds(*r, box) || !LineCrossesBox(from, to, box)) continue;
    // Nearness is squared distance to the box's centre, not to where the line enters it.
    float d = (box.Center() - from).SqrLength();
    if (d < nearest) {
      nearest = d;
      first = r;
    }
  }
  return first;
}

}  // namespace engine
