/*
 * Supplies a pedal's axis hooks: its configured value, clamped to -1..1, while held and 0 on
 * reset.
 */
#include "platform/joystick/pedal.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"

namespace engine {

void Pedal::Reflect(TypeBuilder<Pedal>& b) { b.Field("axis", &Pedal::axis).Field("value", &Pedal::value); }

void Pedal::WriteAxes(Input& input) const { input.SetAxis(axis, std::clamp(value, -1.0f, 1.0f)); }

void Pedal::Reset(Input& input) { input.SetAxis(axis, 0); }

}  // namespace engine
