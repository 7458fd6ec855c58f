/*
 * Walks NavMeshAgents in a Detour crowd over a mesh built from the scene's static colliders. A
 * fixed step brings the mesh up to date, hands each live agent's wishes to the crowd, puts the
 * other walkers in as obstacles, updates the crowd once and copies positions and velocities back
 * to the agents. An agent's crowdIndex_ has meaning only in the current crowd, so Refresh makes
 * all agents leave before it frees that crowd, and Steer joins them to the next one. Meshes are
 * shared through a process-wide cache, while each system has its own crowd.
 */
#include "platform/navigation/navigation_system.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

constexpr size_t kCacheLimit = 8;

// Eviction goes by insertion: a hit does not move its key in `order`. Dropping an entry releases
// only the cache's reference, so a system still walking on that mesh keeps it alive.
struct Cache {
  std::map<uint64_t, std::shared_ptr<NavMesh>> meshes;
  std::vector<uint64_t> order;  // oldest first
  int builds = 0;
};
Cache& TheCache() {
  static Cache c;
  return c;
}

// Carries the geometry's hash on over the bytes of the settings, one xor and one multiply per byte
// as in FNV-1a. maxCells is cast to float so the array has a single type and no padding bytes to
// disturb the hash. A new build setting must be listed here too, or meshes built with different
// values would share an entry.
uint64_t Key(const NavGeometry& g, const NavBuildSettings& s) {
  uint64_t h = g.Hash();
  const float f[] = {s.cellSize,      s.cellHeight,    s.agentHeight,    s.agentRadius,
                     s.agentMaxClimb, s.agentMaxSlope, float(s.maxCells)};
  const unsigned char* p = reinterpret_cast<const unsigned char*>(f);
  for (size_t i = 0; i < sizeof(f); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

NavigationSystem::NavigationSystem(Engine& e) : engine_(e) {}

// The crowd is freed while mesh_ still holds the mesh it was initialised with, as members are
// destroyed after this body. dtFreeCrowd accepts null.
NavigationSystem::~NavigationSystem() { dtFreeCrowd(crowd_); }

size_t NavigationSystem::CachedMeshes() { return TheCache().meshes.size(); }
int NavigationSystem::Builds() { return TheCache().builds; }
void NavigationSystem::ClearCache() {
  TheCache().meshes.clear();
  TheCache().order.clear();
}

const NavMesh* NavigationSystem::Mesh() {
  Refresh();
  return mesh_.get();
}

void NavigationSystem::Refresh() {
  auto* physics = engine_.GetSystem<Physics3DSystem>();
  // Colliders are gathered and hashed only when the change counter has moved, which keeps the
  // usual step cheap.
  if (!physics || physics->ColliderChanges() == seenChanges_) return;
  seenChanges_ = physics->ColliderChanges();
  NavGeometry g = GatherNavGeometry(physics->AllColliders());
  uint64_t key = g.Empty() ? 0 : Key(g, settings);
  // A change that leaves the key as it was keeps the mesh and the crowd, so agents stay on their
  // paths. Key 0 stands for no static geometry. A key whose build failed has no mesh, so it is
  // tried again at the next collider change.
  if (key == key_ && (mesh_ || key == 0)) return;
  key_ = key;
  // The order matters: Leave needs the old crowd to still exist, and the crowd must go before the
  // mesh it refers to.
  for (NavMeshAgent* a : agents_) Leave(*a);
  obstacles_.clear();
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  mesh_.reset();
  if (key == 0) return;
  Cache& cache = TheCache();
  auto it = cache.meshes.find(key);
  if (it != cache.meshes.end()) {
    mesh_ = it->second;
  } else {
    std::string error;
    std::unique_ptr<NavMesh> built = NavMesh::Build(g, settings, error);
    ++cache.builds;
    if (!built) {
      if (!warned_) Log::Info("Navigation: no mesh for this scene's static geometry (" + error + ")");
      warned_ = true;
      return;
    }
    mesh_ = std::move(built);
    cache.meshes[key] = mesh_;
    cache.order.push_back(key);
    // With a limit of 8, storing a ninth mesh drops the first one stored.
    if (cache.order.size() > kCacheLimit) {
      cache.meshes.erase(cache.order.front());
      cache.order.erase(cache.order.begin());
    }
  }
  MakeCrowd();
}

void NavigationSystem::MakeCrowd() {
  crowd_ = dtAllocCrowd();
  float widest = settings.agentRadius;
  for (NavMeshAgent* a : agents_) widest = std::max(widest, std::fabs(a->radius));
  if (!crowd_ || !crowd_->init(kMaxAgents, std::max(widest, 2.0f), mesh_->Detour())) {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  // The highest-quality avoidance setting of Detour's sample.
  dtObstacleAvoidanceParams q = *crowd_->getObstacleAvoidanceParams(0);
  q.velBias = 0.5f;
  q.adaptiveDivs = 7;
  q.adaptiveRings = 3;
  q.adaptiveDepth = 3;
  crowd_->setObstacleAvoidanceParams(0, &q);
}

// Without a mesh every point counts as reachable. With one, it is enough that walkable ground lies
// within Nearest's default reach; no path is searched for.
bool NavigationSystem::Reachable(Vec3 p) {
  const NavMesh* m = Mesh();
  Vec3 on;
  return !m || m->Nearest(p, on);
}

void NavigationSystem::Add(NavMeshAgent& a) {
  if (a.slot_ >= 0) return;
  a.slot_ = int(agents_.size());
  agents_.push_back(&a);
}

// Constant-time removal: the last agent takes the freed slot. When `a` is itself the last, it is
// written over itself, which is why its slot_ is cleared only at the end.
void NavigationSystem::Remove(NavMeshAgent& a) {
  if (a.slot_ < 0) return;
  Leave(a);
  NavMeshAgent* last = agents_.back();
  agents_[size_t(a.slot_)] = last;
  last->slot_ = a.slot_;
  agents_.pop_back();
  a.slot_ = -1;
}

void NavigationSystem::Join(NavMeshAgent& a) {
  if (!crowd_ || a.crowdIndex_ >= 0) return;
  Vec3 at;
  if (!mesh_->Nearest(a.GetTransform().Position(), at)) return;  // off the mesh: walks straight instead
  dtCrowdAgentParams p{};
  float r = std::max(0.05f, std::fabs(a.radius));
  p.radius = r;
  p.height = settings.agentHeight;
  p.maxAcceleration = std::max(0.01f, a.acceleration);
  p.maxSpeed = std::max(0.0f, a.speed);
  // Both ranges scale with the agent: a radius of 0.5 looks for neighbours and walls within 6
  // units and shortens its path within 15.
  p.collisionQueryRange = r * 12;
  p.pathOptimizationRange = r * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  float pos[3] = {at.x, at.y, at.z};
  int idx = crowd_->addAgent(pos, &p);
  if (idx < 0) return;
  a.crowdIndex_ = idx;
  a.requested_ = false;
  // Stores the object's own position, not the snapped one, so that Steer does not take the snap
  // onto the mesh for a move by someone else.
  a.placed_ = a.GetTransform().Position();
}

void NavigationSystem::Leave(NavMeshAgent& a) {
  if (crowd_ && a.crowdIndex_ >= 0) crowd_->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.requested_ = false;
}

// Before the crowd's update: the agent's wishes (destination, stop,
// speed) and any move of its object by others.
void NavigationSystem::Steer(NavMeshAgent& a) {
  // The limit is a squared length, so moves of up to 0.01 units are ignored.
  if (a.crowdIndex_ >= 0 && (a.GetTransform().Position() - a.placed_).SqrLength() > 1e-4f) {
    Leave(a);  // moved by someone else (Warp, a script): join again from there
  }
  if (a.crowdIndex_ < 0) Join(a);
  if (a.crowdIndex_ < 0) return;
  dtCrowdAgentParams p = crowd_->getAgent(a.crowdIndex_)->params;
  if (p.maxSpeed != a.speed || p.maxAcceleration != a.acceleration) {
    p.maxSpeed = std::max(0.0f, a.speed);
    p.maxAcceleration = std::max(0.01f, a.acceleration);
    crowd_->updateAgentParameters(a.crowdIndex_, &p);
  }
  bool wantMove = a.hasPath_ && !a.isStopped && !a.arrived_;
  // The target is requested once and then remembered in requested_, as a new request each step
  // would restart the path search. If no polygon is found near the destination, requested_ stays
  // false and the next step tries again.
  if (wantMove && !a.requested_) {
    Vec3 goal;
    dtQueryFilter filter;
    const float reach[3] = {2, 4, 2};
    float c[3] = {a.destination_.x, a.destination_.y, a.destination_.z}, n[3];
    dtPolyRef ref = 0;
    if (dtStatusSucceed(mesh_->Query()->findNearestPoly(c, reach, &filter, &ref, n)) && ref) {
      crowd_->requestMoveTarget(a.crowdIndex_, ref, n);
      a.requested_ = true;
    }
    (void)goal;
  } else if (!wantMove && a.requested_) {
    crowd_->resetMoveTarget(a.crowdIndex_);
    a.requested_ = false;
  }
}

// After it: where the crowd put the agent, and whether it has arrived.
void NavigationSystem::Follow(NavMeshAgent& a, float dt) {
  if (a.crowdIndex_ < 0) return;
  const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
  Transform& t = a.GetTransform();
  Vec3 pos = FromDt(ag->npos);
  t.SetPosition(pos);
  // Read back from the transform, not copied from `pos`, so that Steer later compares against
  // exactly what Position() returns.
  a.placed_ = t.Position();
  a.velocity_ = FromDt(ag->vel);
  if (!a.hasPath_) {
    a.pathLeft_ = 0;
  } else {
    // Along the corners it knows, then straight on to the goal.
    float left = 0;
    // Heights are ignored. From (0,0,0) with corners (3,0,0) and (3,0,4) and the goal at the last
    // corner, this sums 3 + 4 + 0 = 7.
    Vec3 from = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
      Vec3 c = FromDt(&ag->cornerVerts[size_t(i) * 3]);
      left += Flat(c - from).Length();
      from = c;
    }
    left += Flat(a.destination_ - from).Length();
    a.pathLeft_ = left;
    // More than one corner ahead means the path still turns, so an agent close to the goal but
    // behind a wall has not arrived.
    bool inSight = ag->ncorners <= 1;
    if (a.requested_ && inSight && Flat(a.destination_ - pos).Length() <= std::max(a.stoppingDistance, 0.05f)) {
      a.arrived_ = true;
      crowd_->resetMoveTarget(a.crowdIndex_);
      a.requested_ = false;
      a.velocity_ = {};
      // Stop dead: no drift from the crowd's remaining velocity.
      dtCrowdAgent* e = crowd_->getEditableAgent(a.crowdIndex_);
      e->vel[0] = e->vel[1] = e->vel[2] = 0;
      e->dvel[0] = e->dvel[1] = e->dvel[2] = 0;
      e->nvel[0] = e->nvel[1] = e->nvel[2] = 0;
    }
  }
  Vec3 flat = Flat(a.velocity_);
  // The speed threshold avoids dividing by a length near zero and lets a standing agent keep its
  // facing.
  if (a.updateRotation && flat.SqrLength() > 1e-6f) a.TurnToward(flat / flat.Length(), dt);
}

size_t NavigationSystem::ObstacleCount() const {
  return size_t(
      std::count_if(obstacles_.begin(), obstacles_.end(), [](const Obstacle& o) { return o.crowdIndex >= 0; }));
}

namespace {

// A walker that is not an agent: something that moves itself (a character
// controller) or a solid collider held by a kinematic body (a person
// standing about), person-sized across.
bool Walker(const Collider& c, float& radius) {
  if (!c.IsActiveAndEnabled() || c.isTrigger || c.Owner().GetComponent<NavMeshAgent>()) return false;
  if (!c.MovesItself()) {
    const Rigidbody* rb = c.AttachedRigidbody();
    if (!rb || !rb->isKinematic) return false;
  }
  Bounds b = c.WorldBounds();
  // Half the wider horizontal side: bounds of 0.6 by 0.4 give 0.3. Anything over 2 units across is
  // not taken for a person.
  radius = 0.5f * std::max(b.max.x - b.min.x, b.max.z - b.min.z);
  return radius > 0.01f && radius <= 1.0f;
}

}  // namespace

// Each walker stands in the crowd afresh every step, where it is now and
// moving as it moved since the step before, so agents' avoidance sees it
// coming. The crowd does not move it: its agent steers nowhere of its own.
void NavigationSystem::PlaceObstacles(float dt) {
  auto* physics = engine_.GetSystem<Physics3DSystem>();
  if (!physics || !crowd_) return;
  for (Obstacle& o : obstacles_) o.seen = false;
  for (Collider* c : physics->AllColliders()) {
    float r;
    if (!Walker(*c, r)) continue;
    auto it =
        std::find_if(obstacles_.begin(), obstacles_.end(), [&](const Obstacle& o) { return o.collider.Get() == c; });
    if (it == obstacles_.end()) {
      // Walkers beyond the limit are skipped for this step; those already listed keep their
      // places.
      if (obstacles_.size() >= kMaxObstacles) continue;
      Obstacle fresh;
      fresh.collider.Reset(c);
      fresh.last = c->GetTransform().Position();
      obstacles_.push_back(fresh);
      it = obstacles_.end() - 1;
    }
    Obstacle& o = *it;
    o.seen = true;
    if (o.crowdIndex >= 0) crowd_->removeAgent(o.crowdIndex);
    o.crowdIndex = -1;
    const Vec3 now = c->GetTransform().Position();
    Vec3 at;
    // Nearest may find ground up to 2 units to the side, so a walker more than 0.5 from it counts
    // as off the mesh. Its entry stays with crowdIndex -1, and `last` is still updated so that its
    // return does not show as a burst of speed.
    if (!mesh_->Nearest(now, at) || Flat(at - now).Length() > 0.5f) {
      o.last = now;
      continue;  // off the mesh: no agent goes there anyway
    }
    dtCrowdAgentParams p{};
    p.radius = r;
    p.height = settings.agentHeight;
    p.maxAcceleration = 1000;
    p.maxSpeed = 100;
    p.collisionQueryRange = r * 4;
    p.pathOptimizationRange = 0;
    p.updateFlags = 0;
    float pos[3] = {at.x, at.y, at.z};
    o.crowdIndex = crowd_->addAgent(pos, &p);
    // Moving 0.1 units in a step of 0.02 s gives 5 units per second. A new entry has `last` equal
    // to `now`, so it starts at rest.
    Vec3 v = dt > 0 ? Flat(now - o.last) / dt : Vec3{};
    o.last = now;
    if (o.crowdIndex < 0) continue;
    dtCrowdAgent* ag = crowd_->getEditableAgent(o.crowdIndex);
    const float vel[3] = {v.x, 0, v.z};
    for (int i = 0; i < 3; ++i) ag->vel[i] = ag->dvel[i] = ag->nvel[i] = vel[i];
  }
  // Walkers gone or switched off leave the crowd.
  for (Obstacle& o : obstacles_)
    if (!o.seen && o.crowdIndex >= 0) {
      crowd_->removeAgent(o.crowdIndex);
      o.crowdIndex = -1;
    }
  // Erased only after the loop above, since the entry holds the index needed to take the walker
  // out of the crowd.
  obstacles_.erase(std::remove_if(obstacles_.begin(), obstacles_.end(), [](const Obstacle& o) { return !o.seen; }),
                   obstacles_.end());
}

void NavigationSystem::OnFixedStep(float dt) {
  // Without agents nothing is built here, so a scene that has none does not pay for a mesh in its
  // steps.
  if (agents_.empty()) return;
  Refresh();
  if (!crowd_) return;
  // Creation order, so a run does not depend on the order agents joined.
  std::vector<NavMeshAgent*> live;
  for (NavMeshAgent* a : agents_)
    if (!a->IsDestroyPending()) live.push_back(a);
  std::sort(live.begin(), live.end(),
            [](const NavMeshAgent* x, const NavMeshAgent* y) { return x->CreationOrder() < y->CreationOrder(); });
  // All agents are steered before the single update and followed after it, so each one reacts to
  // the same state of the crowd.
  for (NavMeshAgent* a : live) Steer(*a);
  PlaceObstacles(dt);
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : live) Follow(*a, dt);
}

}  // namespace engine
