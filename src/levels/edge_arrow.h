// Where the arrow at the screen's edge stands for a goal the child cannot
// see, and which way it points. Pure: screen points in, a place out, so the
// table of cases is tested without an engine.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace guidance {

// A screen rectangle in pixels, origin bottom left.
struct ScreenRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Contains(engine::Vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
  engine::Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
  // Smaller by `by` on every side (never turned inside out).
  ScreenRect Inset(float by) const;
  ScreenRect Grown(float by) const { return Inset(-by); }
};

struct EdgeArrowPlace {
  bool onScreen = false;  // the goal can be seen: no arrow
  engine::Vec2 position;  // the arrow's centre
  float angle = 0;        // degrees, counter-clockwise from pointing right
};

// `goal` is the goal's screen point, z its depth (at or below 0: behind the
// camera, where the projection is mirrored). `area` is where the arrow may
// stand (the HUD's part of the screen); the goal counts as seen when it
// lies `inside` pixels within it. Otherwise the arrow stands `margin`
// pixels in from the area's edge, on the line from the area's centre to
// the goal, slid along that edge out of every rectangle of `avoid` (the HUD's
// controls, already grown by the arrow's half size) when one covers it,
// and points from where it stands to the goal.
EdgeArrowPlace PlaceEdgeArrow(engine::Vec3 goal, const ScreenRect& area, float margin, float inside,
                              const std::vector<ScreenRect>& avoid);

}  // namespace guidance
