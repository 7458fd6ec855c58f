// Navigation as an engine system: the navigation mesh of the loaded
// scene's static geometry and a Detour crowd that walks every enabled
// NavMeshAgent along its path, steering around walls and each other.
//
// The mesh is built when first needed after the static geometry changed
// (scene load, a static collider added or removed) and kept in a cache,
// shared by every engine in the process, keyed by the geometry's content
// and the build settings: loading the same scene again finds it there.
// The crowd moves agents in the fixed step, after the components'
// FixedUpdate and before the 3D physics step. Walkers that are not agents
// (a character controller, a person held by a kinematic body) stand in the
// crowd as obstacles where they are each step, moving as they move, so
// agents steer around them and never walk into them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"

class dtCrowd;

namespace engine {

class Engine;
class NavMeshAgent;

inline constexpr int kOrderNavigation = 305;  // between the 2D and 3D physics steps

class NavigationSystem : public System {
 public:
  explicit NavigationSystem(Engine& e);
  ~NavigationSystem() override;

  NavBuildSettings settings;
  static constexpr int kMaxAgents = 2048;
  static constexpr size_t kMaxObstacles = 64;
  // Crowd obstacles standing for walkers that are not agents, now.
  size_t ObstacleCount() const;

  // The mesh of the static geometry now, or null when there is none.
  const NavMesh* Mesh();
  // Meshes kept across loads (process-wide).
  static size_t CachedMeshes();
  static void ClearCache();
  // How many meshes this process has built (cache misses).
  static int Builds();

  void OnFixedStep(float dt) override;

  // From NavMeshAgent.
  void Add(NavMeshAgent& a);
  void Remove(NavMeshAgent& a);
  bool Reachable(Vec3 p);

 private:
  void Refresh();
  void MakeCrowd();
  void Join(NavMeshAgent& a);
  void Leave(NavMeshAgent& a);
  void Steer(NavMeshAgent& a);
  void Follow(NavMeshAgent& a, float dt);
  void PlaceObstacles(float dt);

  struct Obstacle {
    Ref<Collider> collider;
    int crowdIndex = -1;
    Vec3 last;  // where it stood at the step before
    bool seen = false;
  };

  Engine& engine_;
  std::shared_ptr<NavMesh> mesh_;
  uint64_t key_ = 0;
  uint64_t seenChanges_ = ~0ull;
  dtCrowd* crowd_ = nullptr;
  std::vector<NavMeshAgent*> agents_;
  std::vector<Obstacle> obstacles_;
  bool warned_ = false;
};

}  // namespace engine
