// Maps points of a UI rectangle (its own coordinates) to render-target
// pixels: through the canvas's camera for camera canvases, as one affine
// map otherwise (overlay canvases and UI outside any canvas, whose world
// units are screen pixels).
#pragma once
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "sdl/frame_renderer.h"

namespace sdlfront {

class RectMapping {
 public:
  RectMapping(const DrawContext& ctx, const engine::RectTransform& rt, const engine::Canvas* canvas)
      : box_(ctx.box), rt_(rt), camera_(canvas && canvas->DrawingCamera() ? canvas : nullptr) {
    o_ = rt.TransformPoint({0, 0, 0});
    ex_ = rt.TransformPoint({1, 0, 0}) - o_;
    ey_ = rt.TransformPoint({0, 1, 0}) - o_;
  }

  engine::Vec2 ToTarget(engine::Vec2 local) const {
    engine::Vec3 w = o_ + ex_ * local.x + ey_ * local.y;
    if (camera_) {
      engine::Vec3 s = camera_->WorldToScreen(w);
      return box_.ToTarget({s.x, s.y});
    }
    return box_.ToTarget({w.x, w.y});
  }
  // True for an unrotated, unmirrored overlay mapping; then `bottomLeft` and
  // `topRight` are where local `min` and `max` land (target pixels).
  bool AxisAligned(engine::Vec2 min, engine::Vec2 max, engine::Vec2& bottomLeft, engine::Vec2& topRight) const {
    if (camera_ || std::fabs(ex_.y) > 1e-5f || std::fabs(ey_.x) > 1e-5f || ex_.x <= 0 || ey_.y <= 0) return false;
    bottomLeft = ToTarget(min);
    topRight = ToTarget(max);
    return true;
  }
  // True for an overlay mapping that only turns and scales evenly; then
  // `degrees` is the turn counter-clockwise and `scale` target pixels per
  // local unit.
  bool Similar(float& degrees, float& scale) const {
    if (camera_) return false;
    float lx = std::sqrt(ex_.x * ex_.x + ex_.y * ex_.y), ly = std::sqrt(ey_.x * ey_.x + ey_.y * ey_.y);
    if (lx < 1e-6f || std::fabs(lx - ly) > 1e-3f * lx) return false;
    if (std::fabs(ex_.x * ey_.x + ex_.y * ey_.y) > 1e-3f * lx * ly || ex_.x * ey_.y - ex_.y * ey_.x <= 0) return false;
    degrees = std::atan2(ex_.y, ex_.x) * engine::kRad2Deg;
    scale = lx * box_.scale;
    return true;
  }
  // Target pixels per local unit along the rectangle's width.
  float TargetPerUnit() const {
    engine::Vec2 a = ToTarget(rt_.LocalMin()), b = ToTarget({rt_.LocalMax().x, rt_.LocalMin().y});
    float w = rt_.size.x;
    if (w > 1e-4f) return (b - a).Length() / w;
    return std::sqrt(ex_.x * ex_.x + ex_.y * ex_.y) * box_.scale;
  }

 private:
  Letterbox box_;
  const engine::RectTransform& rt_;
  const engine::Canvas* camera_;
  engine::Vec3 o_, ex_, ey_;
};

}  // namespace sdlfront
