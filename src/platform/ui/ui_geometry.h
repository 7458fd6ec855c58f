// Screen points on UI rectangles.
#pragma once
#include "platform/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

// Where the screen point's ray (in `canvas`'s space) meets the plane of
// `rect`, in rect-local coordinates. False when the ray misses the plane,
// meets it behind the camera, or the rect is scaled to nothing.
bool ScreenToRectLocal(const Canvas& canvas, const RectTransform& rect, Vec2 screen, Vec2& local);
// ScreenToRectLocal, then inside the rectangle (edges included).
bool ScreenPointInRect(const Canvas& canvas, const RectTransform& rect, Vec2 screen);

}  // namespace engine
