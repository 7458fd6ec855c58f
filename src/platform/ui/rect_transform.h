// The transform of UI objects: a rectangle of `size` canvas pixels around
// its position, placed by `pivot` (0..1 in each axis; 0.5, 0.5 is the
// centre). On an overlay canvas world units are screen pixels.
#pragma once
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/transform.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform, Transform)
 public:
  static void Reflect(TypeBuilder<RectTransform>& b);

  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  // A full-screen background: the rectangle also reaches to every edge of
  // the screen, past the safe area the canvas's layout keeps to (a banner's
  // strip, a notch), so nothing behind the canvas shows at the sides. The
  // layout inside it, and every other rectangle, stays in the safe area.
  bool bleed = false;

  // The world-space box around the rectangle's four corners (rotation and
  // scale applied); z is the object's world z.
  Bounds WorldBounds() const;
  // World position of the rectangle's centre.
  Vec3 WorldCenter() const;
  // The four corners in world space: bottom left, top left, top right,
  // bottom right.
  void WorldCorners(Vec3 out[4]) const;

  // The rectangle in the object's own coordinates (before scale); with
  // `bleed`, grown to the whole screen.
  Vec2 LocalMin() const { return bleed ? Bled().first : Vec2{-pivot.x * size.x, -pivot.y * size.y}; }
  Vec2 LocalMax() const { return bleed ? Bled().second : Vec2{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
  // Edges count as inside.
  bool ContainsLocal(Vec2 p) const {
    Vec2 a = LocalMin(), b = LocalMax();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
  }

 private:
  // The laid-out rectangle together with the screen's, in own coordinates.
  std::pair<Vec2, Vec2> Bled() const;
};

}  // namespace engine
