#include "platform/physics/physics3d_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Colliders that move (driven by a body, or moving themselves) are indexed
// with this much room, so one that moves a little between index builds is
// still found through it.
constexpr float kMovingMargin = 0.5f;
}  // namespace

void Physics3DSystem::EnsureIndex() const {
  if (!stale_ && changes_ == ColliderChanges()) return;
  stale_ = false;
  changes_ = ColliderChanges();
  items_ = Colliders();
  shapes_.clear();
  indexed_.clear();
  extras_.clear();
  for (Collider* c : items_) {
    shapes_.push_back(c->WorldShape());
    Bounds b = shapes_.back().box;
    if (c->MovesItself() || c->AttachedRigidbody()) {
      Vec3 m{kMovingMargin, kMovingMargin, kMovingMargin};
      b = {b.min - m, b.max + m};
    }
    indexed_.push_back(b);
  }
  index_.Build(indexed_);
}

void Physics3DSystem::Moved(Collider& c) {
  if (stale_ || changes_ != ColliderChanges()) return;  // the next index sees it anyway
  // The index lists colliders in their registration order, unchanged since.
  int slot = SlotOf(c);
  if (slot < 0 || size_t(slot) >= items_.size() || items_[size_t(slot)] != &c) return;
  const uint32_t i = uint32_t(slot);
  shapes_[i] = c.WorldShape();
  const Bounds& b = shapes_[i].box;
  const Bounds& in = indexed_[i];
  bool inside = b.min.x >= in.min.x && b.min.y >= in.min.y && b.min.z >= in.min.z && b.max.x <= in.max.x &&
                b.max.y <= in.max.y && b.max.z <= in.max.z;
  if (!inside && std::find(extras_.begin(), extras_.end(), i) == extras_.end()) extras_.push_back(i);
}

bool Physics3DSystem::Cast(const Ray& ray, float radius, float maxDistance, int layerMask, RaycastHit& hit,
                           const std::function<bool(const Collider&)>& skip) const {
  Vec3 dir = ray.direction.Normalized();
  if (dir.SqrLength() == 0 || !(maxDistance >= 0)) return false;
  EnsureIndex();
  int best = -1;
  float bestDistance = 0;
  Vec3 bestNormal;
  auto test = [&](uint32_t i) -> float {
    Collider* c = items_[i];
    float d;
    Vec3 n;
    if (!Queryable(*c, layerMask) || (skip && skip(*c)) ||
        !RaycastShape(shapes_[i], ray.origin, dir, maxDistance, radius, d, n))
      return -1;
    if (best >= 0 &&
        (d > bestDistance || (d == bestDistance && c->CreationOrder() > items_[size_t(best)]->CreationOrder())))
      return d;
    best = int(i);
    bestDistance = d;
    bestNormal = n;
    return d;
  };
  for (uint32_t i : extras_) test(i);
  index_.Cast(ray.origin, dir, maxDistance, radius, test);
  if (best < 0) return false;
  Collider* c = items_[size_t(best)];
  hit = {};
  hit.collider = c;
  hit.rigidbody = c->AttachedRigidbody();
  hit.point = ray.origin + dir * bestDistance - bestNormal * radius;
  hit.normal = bestNormal;
  hit.distance = bestDistance;
  return true;
}

void Physics3DSystem::OverlapShape(const Shape3D& probe, int layerMask, std::vector<Overlap>& out) const {
  out.clear();
  EnsureIndex();
  index_.Overlapping(probe.box, scratch_);
  for (uint32_t i : extras_)
    if (std::find(scratch_.begin(), scratch_.end(), i) == scratch_.end()) scratch_.push_back(i);
  for (uint32_t i : scratch_) {
    Collider* c = items_[i];
    Manifold3D m;
    if (Queryable(*c, layerMask) && Collide(shapes_[i], probe, m)) out.push_back({c, m});
  }
  std::sort(out.begin(), out.end(), [](const Overlap& a, const Overlap& b) {
    return a.collider->CreationOrder() < b.collider->CreationOrder();
  });
}

std::vector<Collider*> Physics3DSystem::OverlapSphere(Vec3 center, float radius, int layerMask) const {
  std::vector<Overlap> found;
  OverlapShape(Shape3D::Sphere(center, radius), layerMask, found);
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (const Overlap& o : found) out.push_back(o.collider);
  return out;
}

// A body that moves further in one step than the sphere inside its shape
// is wide could pass through a thin wall before the push-out sees it: its
// inner sphere is swept along the step against static and kinematic
// colliders and stops where it first touches, and its velocity into that
// surface is removed.
void Physics3DSystem::AfterIntegrate(float dt) {
  if (dt <= 0) return;
  stale_ = true;  // kinematic bodies may have moved since the last index
  for (Rigidbody* b : Bodies()) {
    if (b->isKinematic || DestroyPending(*b)) continue;
    Vec3 step = b->velocity * dt;
    float length = step.Length();
    if (length <= 0) continue;
    Collider* own = nullptr;
    for (Collider* c : b->Owner().GetComponents<Collider>())
      if (c->IsActiveAndEnabled() && !c->isTrigger) {
        own = c;
        break;
      }
    if (!own) continue;
    Shape3D s = own->WorldShape();
    float inner =
        s.kind == Shape3D::Kind::Capsule ? s.radius : 0.5f * std::min({s.box.Size().x, s.box.Size().y, s.box.Size().z});
    if (length <= inner) continue;
    Vec3 centre = s.kind == Shape3D::Kind::Capsule ? (s.a + s.b) * 0.5f : s.box.Center();
    Vec3 dir = step / length;
    const int layer = b->Owner().Layer();
    auto skip = [&](const Collider& c) {
      if (c.isTrigger || !layers.Collides(layer, c.Owner().Layer())) return true;
      const Rigidbody* rb = c.AttachedRigidbody();
      return rb == b || (rb && !rb->isKinematic);
    };
    // From a little behind the start, so a body resting against a wall
    // does not start inside its grown shape and miss it.
    const float back = 0.01f + inner * 0.1f;
    RaycastHit hit;
    if (!Cast(Ray{centre - step - dir * back, dir}, inner, length + back, kAllLayers, hit, skip)) continue;
    Transform& t = b->GetTransform();
    t.SetPosition(t.Position() - dir * (length + back - hit.distance));
    float vn = Dot(b->velocity, hit.normal);
    if (vn < 0) b->velocity -= hit.normal * vn;
  }
  stale_ = true;
}

}  // namespace engine
