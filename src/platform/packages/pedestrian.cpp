#include "platform/packages/pedestrian.h"

#include "platform/reflect/builder.h"

namespace engine {

// Instantiates the registration the component's GetType needs.
template const TypeInfo& TypeOf<Pedestrian>();

}  // namespace engine
