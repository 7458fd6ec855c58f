/*
 * Gives the reflection system an empty description, as the component has no fields or handlers.
 */
#include "clinic/tube.h"

void Tube::Reflect(engine::TypeBuilder<Tube>&) {}
