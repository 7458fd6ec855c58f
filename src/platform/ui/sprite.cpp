/*
 * Describes a sprite's fields to the asset loader, checks them once loaded, and gives the fill
 * colour at a height. A gradient is stored as null when off, or as an object with exactly two
 * colours, and Read and Write must agree on that form.
 */
#include "platform/ui/sprite.h"

namespace engine {

void Sprite::Reflect(AssetBuilder<Sprite>& b) {
  b.Field("shape", &Sprite::shape)
      .Field("fill", &Sprite::fill)
      .Field("outline", &Sprite::outline)
      .Field("outlineWidth", &Sprite::outlineWidth)
      .Field("gradient", &Sprite::gradient)
      .Field("cornerRadius", &Sprite::cornerRadius)
      .Field("points", &Sprite::points)
      .Field("size", &Sprite::size);
}

void Sprite::OnLoaded(ReadContext& ctx) {
  // The checks are independent, so one load can report several mistakes.
  if (size.x <= 0 || size.y <= 0) ctx.Error("a sprite's size must be positive");
  if (outlineWidth < 0) ctx.Error("outlineWidth must not be negative");
  if (cornerRadius < 0) ctx.Error("cornerRadius must not be negative");
  if (shape == SpriteShape::Polygon && points.size() < 3) ctx.Error("a polygon sprite needs at least 3 points");
  if (shape != SpriteShape::Polygon && !points.empty()) ctx.Error("points are only for polygon sprites");
  for (const Vec2& p : points)
    if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1) {
      ctx.Error("polygon points are fractions of the rectangle, from 0 to 1");
      // One report covers the whole list, however many points are out of range.
      break;
    }
}

Color Sprite::FillAt(float v) const {
  // 0 is the bottom and 1 the top; 0.25 is a quarter of the way from the bottom colour to the top
  // one.
  return gradient.enabled ? Color::Lerp(gradient.bottom, gradient.top, Clamp01(v)) : fill;
}

void FieldTraits<SpriteGradient>::Read(JsonView v, SpriteGradient& out, ReadContext& ctx) {
  if (v.IsNull()) {
    // Only the flag is cleared; the colours in `out` stay as they were.
    out.enabled = false;
    return;
  }
  // Both keys present and a size of 2 together rule out extra keys.
  if (!v.IsObject() || !v.Has("top") || !v.Has("bottom") || v.Size() != 2) {
    ctx.Error("expected " + TypeName() + ", got " + v.Dump());
    return;
  }
  // A rise in the error count shows that a colour failed to read. Both are read first, so both can
  // be reported, and `out` is replaced only when neither failed.
  size_t before = ctx.Errors().size();
  SpriteGradient g;
  FieldTraits<Color>::Read(v.Get("top"), g.top, ctx);
  FieldTraits<Color>::Read(v.Get("bottom"), g.bottom, ctx);
  if (ctx.Errors().size() != before) return;
  g.enabled = true;
  out = g;
}

std::string FieldTraits<SpriteGradient>::Write(const SpriteGradient& g) {
  if (!g.enabled) return "null";
  return "{\"top\":" + FieldTraits<Color>::Write(g.top) + ",\"bottom\":" + FieldTraits<Color>::Write(g.bottom) + "}";
}

}  // namespace engine
