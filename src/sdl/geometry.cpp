/*
 * Builds contours for rectangles, rounded rectangles, ellipses and polygons, splits contours into
 * triangles, and cuts triangle lists along straight lines. The contours share one orientation,
 * counter-clockwise with y up, for which SignedArea is positive. The fill template in the header
 * calls IsConvex to choose between a fan and Triangulate. ClipRect and ClipSector are built from
 * ClipHalfPlane, so they too take and return plain vertex triples.
 */
#include "sdl/geometry.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

using engine::Color;
using engine::Vec2;

std::vector<Vec2> RectContour(Vec2 a, Vec2 b) { return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}; }

// Grows with the square root of the radius: 16 px gives 6 segments, 0 gives the minimum of 2, and
// 256 px already reaches the cap of 24.
int ArcSegments(float r) { return std::clamp(int(std::ceil(std::sqrt(std::max(r, 0.0f)) * 1.5f)), 2, 24); }

std::vector<Vec2> RoundedRectContour(Vec2 a, Vec2 b, float radius) {
  // A radius over half the shorter side is cut down so corners don't overlap: 30 on a 100 by 40
  // box becomes 20.
  float r = std::min({radius, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
  if (r <= 0.5f) return RectContour(a, b);
  const int seg = ArcSegments(r);
  std::vector<Vec2> out;
  out.reserve(size_t(seg + 1) * 4);
  // Centres start at the bottom right to match the first arc at -90 degrees; another order would
  // make the contour cross itself.
  const Vec2 centers[4] = {{b.x - r, a.y + r}, {b.x - r, b.y - r}, {a.x + r, b.y - r}, {a.x + r, a.y + r}};
  for (int q = 0; q < 4; ++q) {
    float start = -90.0f + 90.0f * float(q);
    for (int i = 0; i <= seg; ++i) {
      float ang = (start + 90.0f * float(i) / float(seg)) * engine::kDeg2Rad;
      out.push_back({centers[q].x + std::cos(ang) * r, centers[q].y + std::sin(ang) * r});
    }
  }
  return out;
}

std::vector<Vec2> EllipseContour(Vec2 c, Vec2 r) {
  const int n = ArcSegments(std::max(r.x, r.y)) * 4;
  std::vector<Vec2> out;
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    float ang = 2 * engine::kPi * float(i) / float(n);
    out.push_back({c.x + std::cos(ang) * r.x, c.y + std::sin(ang) * r.y});
  }
  return out;
}

std::vector<Vec2> PolygonContour(Vec2 a, Vec2 b, const std::vector<Vec2>& unit) {
  std::vector<Vec2> out;
  out.reserve(unit.size());
  for (Vec2 u : unit) out.push_back({a.x + (b.x - a.x) * u.x, a.y + (b.y - a.y) * u.y});
  if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

float SignedArea(const std::vector<Vec2>& c) {
  float s = 0;
  for (size_t i = 0, n = c.size(); i < n; ++i) {
    Vec2 p = c[i], q = c[(i + 1) % n];
    s += p.x * q.y - q.x * p.y;
  }
  return s * 0.5f;
}

static float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects counter-clockwise order: a clockwise square fails here and falls to Triangulate, which
// accepts both orders.
bool IsConvex(const std::vector<Vec2>& c) {
  const size_t n = c.size();
  if (n < 4) return true;
  for (size_t i = 0; i < n; ++i)
    if (Cross(c[i], c[(i + 1) % n], c[(i + 2) % n]) < -1e-4f) return false;
  return true;
}

std::vector<int> Triangulate(const std::vector<Vec2>& contour) {
  std::vector<int> idx(contour.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  // Reverses the indices, not the points, so the result still refers to the caller's contour.
  if (SignedArea(contour) < 0) std::reverse(idx.begin(), idx.end());
  std::vector<int> out;
  auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
  };
  size_t guard = idx.size() * idx.size() + 8;
  while (idx.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0, n = idx.size(); i < n; ++i) {
      int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
      Vec2 a = contour[size_t(ia)], b = contour[size_t(ib)], c = contour[size_t(ic)];
      if (Cross(a, b, c) <= 1e-7f) continue;
      bool ear = true;
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (inside(contour[size_t(k)], a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate contour: keep what is done
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

Triangles ClipHalfPlane(const Triangles& in, Vec2 n, float d) {
  Triangles out;
  out.reserve(in.size());
  // A line cuts a triangle down to a quad at most, hence four slots; the fan below turns what is
  // left into one or two triangles.
  Vertex poly[4];
  for (size_t t = 0; t + 2 < in.size(); t += 3) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Vertex& a = in[t + size_t(i)];
      const Vertex& b = in[t + size_t((i + 1) % 3)];
      float da = n.x * a.p.x + n.y * a.p.y - d, db = n.x * b.p.x + n.y * b.p.y - d;
      if (da >= 0) poly[count++] = a;
      if ((da >= 0) != (db >= 0)) {
        // The signs differ, so da - db cannot be zero. Example: da = 3 and db = -1 give s = 0.75,
        // three quarters of the way to b.
        float s = da / (da - db);
        poly[count++] = {a.p + (b.p - a.p) * s, Color::Lerp(a.c, b.c, s)};
      }
    }
    for (int i = 1; i + 1 < count; ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
  }
  return out;
}

Triangles ClipRect(const Triangles& in, Vec2 a, Vec2 b) {
  Triangles t = ClipHalfPlane(in, {1, 0}, a.x);
  t = ClipHalfPlane(t, {-1, 0}, -b.x);
  t = ClipHalfPlane(t, {0, 1}, a.y);
  return ClipHalfPlane(t, {0, -1}, -b.y);
}

Triangles ClipSector(const Triangles& in, Vec2 c, float startDeg, float sweepDeg) {
  if (std::fabs(sweepDeg) >= 360.0f) return in;
  if (std::fabs(sweepDeg) <= 1e-4f) return {};
  // The same sector swept the other way: start 90 with sweep -30 becomes start 60 with sweep 30.
  if (sweepDeg < 0) {
    startDeg += sweepDeg;
    sweepDeg = -sweepDeg;
  }
  // Two half-planes can bound only sectors up to 180 degrees, so a sweep of 200 is cut into 90, 90
  // and 20, each clipped from the full input.
  Triangles out;
  // Pieces of at most 90 degrees, each the meet of two half-planes.
  for (float done = 0; done < sweepDeg - 1e-4f; done += 90.0f) {
    float a0 = (startDeg + done) * engine::kDeg2Rad;
    float a1 = (startDeg + std::min(done + 90.0f, sweepDeg)) * engine::kDeg2Rad;
    Vec2 n0{-std::sin(a0), std::cos(a0)};  // left of the start ray
    Vec2 n1{std::sin(a1), -std::cos(a1)};  // right of the end ray
    Triangles piece = ClipHalfPlane(in, n0, n0.x * c.x + n0.y * c.y);
    piece = ClipHalfPlane(piece, n1, n1.x * c.x + n1.y * c.y);
    out.insert(out.end(), piece.begin(), piece.end());
  }
  return out;
}

}  // namespace sdlfront
