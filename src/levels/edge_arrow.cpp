#include "levels/edge_arrow.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace guidance {

namespace {

bool Covered(Vec2 p, const std::vector<ScreenRect>& avoid) {
  return std::any_of(avoid.begin(), avoid.end(), [&](const ScreenRect& r) { return r.Contains(p); });
}

float AngleOf(Vec2 d) { return engine::Atan2(d.y, d.x) * engine::kRad2Deg; }

// Along x or y from `p`, the nearest place inside `edge` that no rectangle
// covers; false (and `p` kept) where there is none.
bool SlideClear(Vec2& p, const ScreenRect& edge, bool along_x, const std::vector<ScreenRect>& avoid) {
  constexpr float kStep = 1.0f;  // past a rectangle's border
  std::vector<Vec2> tries;
  for (const ScreenRect& r : avoid) {
    if (along_x) {
      tries.push_back({r.left - kStep, p.y});
      tries.push_back({r.right + kStep, p.y});
    } else {
      tries.push_back({p.x, r.bottom - kStep});
      tries.push_back({p.x, r.top + kStep});
    }
  }
  bool found = false;
  Vec2 best = p;
  float bestDistance = 0;
  for (Vec2 t : tries) {
    t.x = std::clamp(t.x, edge.left, edge.right);
    t.y = std::clamp(t.y, edge.bottom, edge.top);
    if (Covered(t, avoid)) continue;
    const float d = std::fabs(t.x - p.x) + std::fabs(t.y - p.y);
    if (!found || d < bestDistance) {
      found = true;
      best = t;
      bestDistance = d;
    }
  }
  p = best;
  return found;
}

}  // namespace

ScreenRect ScreenRect::Inset(float by) const {
  ScreenRect r{left + by, bottom + by, right - by, top - by};
  if (r.left > r.right) r.left = r.right = (left + right) / 2;
  if (r.bottom > r.top) r.bottom = r.top = (bottom + top) / 2;
  return r;
}

EdgeArrowPlace PlaceEdgeArrow(engine::Vec3 goal, const ScreenRect& area, float margin, float inside,
                              const std::vector<ScreenRect>& avoid) {
  EdgeArrowPlace out;
  const Vec2 c = area.Center();
  Vec2 p = goal.xy();
  const bool behind = goal.z <= 0;
  if (!behind && area.Inset(inside).Contains(p)) {
    out.onScreen = true;
    out.position = p;
    return out;
  }
  // Behind the camera the projection comes out mirrored through the centre.
  Vec2 d = behind ? c - p : p - c;
  if (d.x * d.x + d.y * d.y < 1e-6f) d = {0, -1};  // straight behind: down, toward the doctor's back
  const ScreenRect edge = area.Inset(margin);
  const float hw = (edge.right - edge.left) / 2, hh = (edge.top - edge.bottom) / 2;
  const float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
  const float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
  const float t = std::min(tx, ty);
  Vec2 at{c.x + d.x * t, c.y + d.y * t};
  at.x = std::clamp(at.x, edge.left, edge.right);
  at.y = std::clamp(at.y, edge.bottom, edge.top);
  // Along its edge first; where the controls fill the whole edge there (a
  // wide message box between the corner buttons), off them into the screen.
  const bool onTopOrBottom = ty <= tx;
  if (Covered(at, avoid) && !SlideClear(at, edge, onTopOrBottom, avoid)) SlideClear(at, edge, !onTopOrBottom, avoid);
  out.position = at;
  // From where it stands to the goal; behind the camera, the way round.
  Vec2 to = behind ? d : p - at;
  if (to.x * to.x + to.y * to.y < 1e-6f) to = d;
  out.angle = AngleOf(to);
  return out;
}

}  // namespace guidance
