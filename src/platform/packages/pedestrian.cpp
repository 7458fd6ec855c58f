/*
 * Hands an idle agent on the same object one random goal after another, drawn around its starting
 * place.
 */
#include "platform/packages/pedestrian.h"

#include "platform/navigation/navigation_system.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void Pedestrian::Reflect(TypeBuilder<Pedestrian>& b) { b.Field("wanderRadius", &Pedestrian::wanderRadius); }

void Pedestrian::Start() {
  // Fixed once, so strolls don't drift away goal by goal.
  home_ = GetTransform().Position();
  // Spreads neighbouring creation orders apart; the low bit keeps the seed from being 0.
  seed_ = uint32_t(CreationOrder() * 2654435761u) | 1u;
}

void Pedestrian::FixedUpdate() {
  if (wanderRadius <= 0) return;
  auto* agent = GetComponent<NavMeshAgent>();
  auto* nav = GetEngine().GetSystem<NavigationSystem>();
  if (!agent || !agent->IsActiveAndEnabled() || !nav || (agent->HasPath() && !agent->Arrived())) return;
  const NavMesh* mesh = nav->Mesh();
  Vec3 goal;
  // When no point is found, the next fixed step tries again.
  if (mesh && mesh->RandomPointNear(home_, wanderRadius, seed_, goal)) agent->SetDestination(goal);
}

}  // namespace engine
