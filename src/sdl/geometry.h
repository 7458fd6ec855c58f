// Flat 2D geometry for the front end: coloured triangles, shape contours,
// triangulation and clipping (fill amounts). No SDL here, so it is cheap to
// test and to reuse for the 3D world's projected faces.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace sdlfront {

struct Vertex {
  engine::Vec2 p;
  engine::Color c;
};

// Three vertices per triangle.
using Triangles = std::vector<Vertex>;

// Closed contours in counter-clockwise order (y up), inside [min, max].
std::vector<engine::Vec2> RectContour(engine::Vec2 min, engine::Vec2 max);
std::vector<engine::Vec2> RoundedRectContour(engine::Vec2 min, engine::Vec2 max, float radius);
std::vector<engine::Vec2> EllipseContour(engine::Vec2 center, engine::Vec2 radii);
// Corners in 0..1 of the rectangle, put in counter-clockwise order.
std::vector<engine::Vec2> PolygonContour(engine::Vec2 min, engine::Vec2 max, const std::vector<engine::Vec2>& unit);

// Segments for a quarter of an ellipse of radius r in pixels: enough for a
// smooth edge, few enough for a software renderer.
int ArcSegments(float radiusPixels);

float SignedArea(const std::vector<engine::Vec2>& contour);
bool IsConvex(const std::vector<engine::Vec2>& contour);

// Fills a simple contour (convex: a fan; otherwise ear clipping); the
// colour comes from `colorAt` for each vertex.
template <class ColorAt>
void FillContour(const std::vector<engine::Vec2>& contour, ColorAt colorAt, Triangles& out);
// The band of `width` just inside the contour's edges.
template <class ColorAt>
void StrokeContour(const std::vector<engine::Vec2>& contour, float width, ColorAt colorAt, Triangles& out);

// Keeps the part of each triangle where dot(n, p) >= d (colours
// interpolated).
Triangles ClipHalfPlane(const Triangles& in, engine::Vec2 n, float d);
Triangles ClipRect(const Triangles& in, engine::Vec2 min, engine::Vec2 max);
// Keeps the sector around `center` from `startDeg` sweeping `sweepDeg`
// (counter-clockwise when positive); |sweep| >= 360 keeps everything.
Triangles ClipSector(const Triangles& in, engine::Vec2 center, float startDeg, float sweepDeg);

// Index list for ear clipping; exposed for tests.
std::vector<int> Triangulate(const std::vector<engine::Vec2>& contour);

template <class ColorAt>
void FillContour(const std::vector<engine::Vec2>& contour, ColorAt colorAt, Triangles& out) {
  if (contour.size() < 3) return;
  if (IsConvex(contour)) {
    for (size_t i = 1; i + 1 < contour.size(); ++i) {
      out.push_back({contour[0], colorAt(contour[0])});
      out.push_back({contour[i], colorAt(contour[i])});
      out.push_back({contour[i + 1], colorAt(contour[i + 1])});
    }
    return;
  }
  for (int i : Triangulate(contour)) out.push_back({contour[size_t(i)], colorAt(contour[size_t(i)])});
}

template <class ColorAt>
void StrokeContour(const std::vector<engine::Vec2>& contour, float width, ColorAt colorAt, Triangles& out) {
  const size_t n = contour.size();
  if (n < 2 || width <= 0) return;
  // Inward offset of each vertex along the mean of its edges' normals.
  std::vector<engine::Vec2> inner(n);
  for (size_t i = 0; i < n; ++i) {
    engine::Vec2 a = contour[(i + n - 1) % n], b = contour[i], c = contour[(i + 1) % n];
    auto normal = [](engine::Vec2 d) {
      float l = d.Length();
      return l > 1e-6f ? engine::Vec2{-d.y / l, d.x / l} : engine::Vec2{};
    };
    engine::Vec2 m = normal(b - a) + normal(c - b);
    float l = m.Length();
    if (l < 1e-6f) m = normal(c - b), l = 1;
    m = m / l;
    float cosHalf = std::max(0.35f, (m.x * normal(c - b).x + m.y * normal(c - b).y));
    inner[i] = b + m * (width / cosHalf);
  }
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    engine::Vec2 q[4] = {contour[i], contour[j], inner[j], inner[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int k : idx) out.push_back({q[k], colorAt(q[k])});
  }
}

}  // namespace sdlfront
