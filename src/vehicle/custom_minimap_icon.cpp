/*
 * Supplies the empty reflection hook for a marker component without fields.
 */
#include "vehicle/custom_minimap_icon.h"

void CustomMinimapIcon::Reflect(engine::TypeBuilder<CustomMinimapIcon>&) {}
