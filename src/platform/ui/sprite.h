// Sprite assets (kind "sprite"): a procedural shape that the front end
// draws into an image's rectangle. Nothing here is a bitmap.
//
//   {"kind": "sprite", "name": "RoundedPanel", "shape": "roundedRect",
//    "fill": "#ffffff", "cornerRadius": 24, "size": [256, 256]}
#pragma once
#include <string>
#include <vector>

#include "platform/assets/asset_db.h"
#include "platform/core/math.h"

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Ellipse, Polygon };

// A vertical colour ramp replacing the fill: {"top": ..., "bottom": ...}.
struct SpriteGradient {
  bool enabled = false;
  Color top, bottom;
};

class Sprite : public Asset {
  ENGINE_ASSET(Sprite, "sprite")
 public:
  static void Reflect(AssetBuilder<Sprite>& b);

  SpriteShape shape = SpriteShape::Rect;
  Color fill = Color::White();
  Color outline = Color::Clear();
  float outlineWidth = 0;  // native pixels
  SpriteGradient gradient;
  float cornerRadius = 0;    // native pixels, roundedRect only
  std::vector<Vec2> points;  // polygon corners in 0..1 of the rectangle, y up
  Vec2 size{100, 100};       // native size in pixels; its aspect serves preserveAspect

  void OnLoaded(ReadContext& ctx) override;
  float Aspect() const { return size.y > 0 ? size.x / size.y : 1; }
  // The fill colour at height v of the shape (0 bottom, 1 top).
  Color FillAt(float v) const;
};

template <>
struct FieldTraits<SpriteGradient> {
  static std::string TypeName() { return "gradient {\"top\": colour, \"bottom\": colour} or null"; }
  static void Read(JsonView v, SpriteGradient& out, ReadContext& ctx);
  static std::string Write(const SpriteGradient& g);
  static void Remap(SpriteGradient&, const RemapFn&) {}
};

}  // namespace engine
