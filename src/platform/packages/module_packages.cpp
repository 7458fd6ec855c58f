/*
 * Asks for the type of each component included above, which brings it to the reflection system;
 * the returned values are not used. A component added to this module needs both its include and
 * its own line in the function.
 */
#include "platform/packages/module_packages.h"

#include "platform/packages/look_at_follower.h"
#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_compass.h"
#include "platform/packages/mini_map_item.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/packages/pedestrian.h"
#include "platform/packages/population_generator.h"
#include "platform/packages/ragdoll.h"
#include "platform/packages/ragdoll_body_part.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterPackagesModule() {
  TypeOf<LookAtFollower>();
  TypeOf<NavMeshAgent>();
  TypeOf<MiniMap>();
  TypeOf<MiniMapCompass>();
  TypeOf<MiniMapItem>();
  TypeOf<Pedestrian>();
  TypeOf<PopulationGenerator>();
  TypeOf<Ragdoll>();
  TypeOf<RagdollBodyPart>();
}

}  // namespace engine
