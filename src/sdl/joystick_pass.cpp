// A default look for on-screen joysticks that the scene gives no images.
#include "platform/joystick/axis_control_system.h"
#include "platform/joystick/joystick.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphic.h"
#include "sdl/frame_renderer.h"

namespace sdlfront {

using engine::Color;

// Discs are drawn from the base up to the knob, so each later one blends over those before it.
// Without an axis control system there is nothing to draw.
void DrawJoysticks(DrawContext& ctx) {
  auto* sys = ctx.engine.GetSystem<engine::AxisControlSystem>();
  if (!sys) return;
  for (engine::AxisControl* control : sys->All()) {
    auto* j = dynamic_cast<engine::Joystick*>(control);
    if (!j) continue;
    // A Graphic found through the owner means the scene supplies its own look.
    if (j->Owner().GetComponentInChildren<engine::Graphic>()) continue;
    const engine::Vec2 c = j->ScreenCenter();
    const float r = j->ScreenRadius();
    DrawDisc(ctx, c, r, Color{1, 1, 1, 0.28f});
    DrawDisc(ctx, c, r * 0.8f, Color{0.2f, 0.35f, 0.6f, 0.22f});
    // With r = 100 and a value of (0.5, 0) the knob sits 50 to the right of the centre.
    const engine::Vec2 knob = c + j->Value() * r;
    DrawDisc(ctx, knob, r * 0.42f, Color{1, 1, 1, j->IsHeld() ? 0.95f : 0.75f});
    DrawDisc(ctx, knob, r * 0.32f, Color{1, 0.55f, 0.2f, 0.95f});
  }
}

}  // namespace sdlfront
