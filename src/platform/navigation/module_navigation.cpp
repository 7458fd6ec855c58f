/*
 * Adds the navigation system to the system registry at the place given by kOrderNavigation.
 */
#include "platform/navigation/module_navigation.h"

#include "platform/core/system.h"
#include "platform/navigation/navigation_system.h"

namespace engine {

void RegisterNavigationModule() { SystemRegistry::Get().Add<NavigationSystem>(kOrderNavigation); }

}  // namespace engine
