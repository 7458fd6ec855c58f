/*
 * Supplies the empty reflection hook for a component that stores nothing.
 */
#include "vehicle/activities.h"

void Activities::Reflect(engine::TypeBuilder<Activities>&) {}
