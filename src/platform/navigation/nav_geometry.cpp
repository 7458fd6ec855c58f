/*
 * Turns the colliders that count as static into triangles for the navigation mesh build. The
 * gathering step filters them, adds each as a box, and records axis-aligned ones as solids too;
 * the hash then covers all three arrays.
 */
#include "platform/navigation/nav_geometry.h"

#include <utility>

#include "platform/character/character_controller.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"

namespace engine {

void NavGeometry::AddBox(Vec3 c, Quat q, Vec3 h) {
  const int base = int(vertices.size() / 3);
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (+h.x, -h.y, +h.z).
    Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    Vec3 p = c + q * local;
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
    // The very first corner starts the bounds, which would otherwise take in the origin.
    if (base == 0 && i == 0) bounds = {p, p};
    bounds.Encapsulate(p);
  }
  // Faces by corner bits, each turned so its normal points out of the box
  // (Recast reads an upward normal as a floor).
  static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  auto at = [&](int v) {
    return Vec3{vertices[size_t(v) * 3], vertices[size_t(v) * 3 + 1], vertices[size_t(v) * 3 + 2]};
  };
  for (const auto& f : kFaces) {
    int v[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
    Vec3 n = Vec3::Cross(at(v[1]) - at(v[0]), at(v[2]) - at(v[0]));
    Vec3 mid = (at(v[0]) + at(v[2])) * 0.5f;
    // Swapping these two reverses the winding but keeps the diagonal from v[0] to v[2] on which
    // the quad is split.
    if (Vec3::Dot(n, mid - c) < 0) std::swap(v[1], v[3]);
    triangles.insert(triangles.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
}

uint64_t NavGeometry::Hash() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(vertices.data(), vertices.size() * sizeof(float));
  mix(triangles.data(), triangles.size() * sizeof(int));
  // The bounds are left out because they follow from the vertices.
  mix(solids.data(), solids.size() * sizeof(Bounds));
  return h;
}

bool IsNavigationStatic(const Collider& c) {
  if (!c.IsActiveAndEnabled() || c.isTrigger || c.AttachedRigidbody()) return false;
  if (dynamic_cast<const CharacterController*>(&c)) return false;
  // Other colliders on a walker's own object are left out as well, or it would block its own path.
  return !c.Owner().GetComponent<NavMeshAgent>() && !c.Owner().GetComponent<CharacterController>();
}

NavGeometry GatherNavGeometry(const std::vector<Collider*>& colliders) {
  NavGeometry g;
  for (const Collider* c : colliders) {
    if (!IsNavigationStatic(*c)) continue;
    Shape3D s = c->WorldShape();
    // An oriented box gives its turned faces but no solid, since solids are axis-aligned.
    if (s.kind == Shape3D::Kind::Box && s.oriented) g.AddBox(s.center, s.rotation, s.half);
    else {
      g.AddBox(s.box.Center(), Quat::Identity(), s.box.Size() * 0.5f);
      g.solids.push_back(s.box);
    }
  }
  return g;
}

}  // namespace engine
