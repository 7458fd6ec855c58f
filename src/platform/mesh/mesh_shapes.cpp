/*
 * Generates flat-sided and rounded meshes around the origin. Box and the walls of Extrude use
 * separate quads for sharp edges, while RoundedBox and Plane lay out grids of corners and index
 * them row by row. Extrude first turns its outline counter-clockwise, because the ear clipping and
 * the facing of its walls both depend on that, and then builds the two faces and the walls from
 * the same points.
 */
#include "platform/mesh/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::meshgen {

Mesh Box(Vec3 size) {
  Mesh m;
  const Vec3 h = size * 0.5f;
  // The corner order decides the facing: here b - a runs along +y and c - a along +x and +y, so
  // their cross product points to -z.
  m.FlatQuad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z});  // -z
  m.FlatQuad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});      // +z
  m.FlatQuad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z});  // -x
  m.FlatQuad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});      // +x
  m.FlatQuad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});      // +y
  m.FlatQuad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z});  // -y
  return m;
}

Mesh RoundedBox(Vec3 size, float radius, int segments) {
  const Vec3 h = size * 0.5f;
  // A radius above half the smallest side would make the bands at opposite ends overlap.
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = std::max(1, segments);
  if (r <= 1e-6f) return Box(size);
  // Grid lines along one axis: through the rounded band at each end and
  // across the flat middle, spaced evenly in angle.
  auto lines = [&](float half) {
    std::vector<float> v;
    // With half 0.5, r 0.1 and 3 segments this gives -0.5, -0.487, -0.45, -0.4; the second loop
    // mirrors it, so the values rise and there are 2 * (segments + 1) of them.
    for (int k = 0; k <= segments; ++k) v.push_back(-half + r - r * std::cos(kPi / 2 * float(k) / float(segments)));
    for (int k = segments; k >= 0; --k) v.push_back(half - r + r * std::cos(kPi / 2 * float(k) / float(segments)));
    return v;
  };
  const std::vector<float> axes[3] = {lines(h.x), lines(h.y), lines(h.z)};
  const Vec3 inner = h - Vec3{r, r, r};
  Mesh m;
  // Each face of the box as a grid, every point pushed onto the rounded
  // surface around the inner box.
  auto face = [&](int axis, float sign) {
    // Taken cyclically, so u cross v points along +axis; the triangle order below relies on it.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float>& us = axes[u];
    const std::vector<float>& vs = axes[v];
    const auto first = uint32_t(m.vertices.size());
    const auto cols = uint32_t(vs.size());
    for (float a : us)
      for (float b : vs) {
        float p[3];
        p[axis] = sign * (&h.x)[axis];
        p[u] = a;
        p[v] = b;
        Vec3 onBox{p[0], p[1], p[2]};
        Vec3 core{std::clamp(onBox.x, -inner.x, inner.x), std::clamp(onBox.y, -inner.y, inner.y),
                  std::clamp(onBox.z, -inner.z, inner.z)};
        // Never a zero vector: along `axis` the point lies r outside the inner box. With half 0.5
        // and r 0.1, (0.5, 0.45, 0) has the core (0.4, 0.4, 0) and the normal (0.894, 0.447, 0),
        // and moves to (0.489, 0.445, 0). Neighbouring faces share the same rim points, so they
        // meet without a gap.
        Vec3 n = (onBox - core).Normalized();
        // The texture over the whole face, rounded rims included.
        const float hu = (&h.x)[u], hv = (&h.x)[v];
        m.Add(core + n * r, n, {(a + hu) / (2 * hu), (b + hv) / (2 * hv)});
      }
    for (uint32_t i = 0; i + 1 < us.size(); ++i)
      for (uint32_t j = 0; j + 1 < cols; ++j) {
        uint32_t a = first + i * cols + j, b = a + 1, c = a + cols, d = c + 1;
        // u, v, axis turn the right way round for +axis faces.
        if (sign > 0) {
          m.Triangle(a, c, d);
          m.Triangle(a, d, b);
        } else {
          m.Triangle(a, d, c);
          m.Triangle(a, b, d);
        }
      }
  };
  for (int axis = 0; axis < 3; ++axis) {
    face(axis, 1);
    face(axis, -1);
  }
  // Rows that collapse onto one edge give triangles without area.
  std::vector<uint32_t> kept;
  // When r is half a side, the two middle grid lines of that axis coincide and the strip between
  // them has no width. Only the indices are filtered; the corners stay, so the kept indices remain
  // valid.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    if (Vec3::Cross(b - a, c - a).SqrLength() > 1e-14f)
      kept.insert(kept.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
  }
  m.indices = std::move(kept);
  return m;
}

Mesh Plane(Vec2 size, int divisionsX, int divisionsZ) {
  Mesh m;
  divisionsX = std::max(1, divisionsX);
  divisionsZ = std::max(1, divisionsZ);
  const auto cols = uint32_t(divisionsZ + 1);
  for (int i = 0; i <= divisionsX; ++i)
    for (int j = 0; j <= divisionsZ; ++j)
      m.Add({size.x * (float(i) / float(divisionsX) - 0.5f), 0, size.y * (float(j) / float(divisionsZ) - 0.5f)},
            {0, 1, 0}, {float(i) / float(divisionsX), float(j) / float(divisionsZ)});
  for (uint32_t i = 0; i < uint32_t(divisionsX); ++i)
    for (uint32_t j = 0; j < uint32_t(divisionsZ); ++j) {
      // Corners are stored with z running fastest: b is one step along z, c one step along x. With
      // 2 x 1 divisions the second quad uses 2, 3, 4 and 5.
      uint32_t a = i * cols + j, b = a + 1, c = a + cols, d = c + 1;
      m.Triangle(a, b, d);
      m.Triangle(a, d, c);
    }
  return m;
}

namespace {

// Signed area by the shoelace sum, positive for a counter-clockwise outline: the unit square taken
// that way sums to 2 and gives 1.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 q = p[i], r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return a / 2;
}

// Twice the signed area of a b c: positive when the path turns left at b.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a b c counter-clockwise. Points on the border count as inside, so a corner that touches an
// ear blocks it.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) { return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0; }

// Ear clipping of a counter-clockwise outline: index triples into it.
std::vector<int> Triangulate(const std::vector<Vec2>& p) {
  // `left` holds the outline indices not yet cut off, in order. Each round removes one and starts
  // again, as the cut changes its neighbours' angles.
  std::vector<int> left(p.size()), out;
  for (size_t i = 0; i < p.size(); ++i) left[i] = int(i);
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      // Only a left turn can be an ear; straight and inward corners wait until their neighbours
      // have gone.
      if (Turn(p[size_t(a)], p[size_t(b)], p[size_t(c)]) <= 1e-9f) continue;
      bool ear = true;
      for (int k : left)
        if (k != a && k != b && k != c && Inside(p[size_t(k)], p[size_t(a)], p[size_t(b)], p[size_t(c)])) ear = false;
      if (!ear) continue;
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + std::ptrdiff_t(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline: what is left stays open
  }
  // A full run gives two triangles fewer than there are points: 6 points take 3 clips and leave
  // this last one.
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

}  // namespace

Mesh Extrude(const std::vector<Vec2>& outlineIn, float depth) {
  Mesh m;
  if (outlineIn.size() < 3) return m;
  std::vector<Vec2> outline = outlineIn;
  // The caller may give either turning; from here on the outline is counter-clockwise.
  if (Area(outline) < 0) std::reverse(outline.begin(), outline.end());
  const float z0 = -depth / 2, z1 = depth / 2;
  const std::vector<int> tris = Triangulate(outline);
  // Front (facing -z) and back (facing +z) faces.
  // The texture over the outline's bounding box on both faces.
  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  auto uv = [&](Vec2 p) {
    // An outline without width or height would divide by zero, so that coordinate stays 0.
    return Vec2{hi.x > lo.x ? (p.x - lo.x) / (hi.x - lo.x) : 0.0f, hi.y > lo.y ? (p.y - lo.y) / (hi.y - lo.y) : 0.0f};
  };
  const auto front = uint32_t(m.vertices.size());
  for (Vec2 p : outline) m.Add({p.x, p.y, z0}, {0, 0, -1}, uv(p));
  const auto back = uint32_t(m.vertices.size());
  for (Vec2 p : outline) m.Add({p.x, p.y, z1}, {0, 0, 1}, uv(p));
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    auto a = uint32_t(tris[t]), b = uint32_t(tris[t + 1]), c = uint32_t(tris[t + 2]);
    // The triples are counter-clockwise in x and y and so face +z; swapping two corners turns the
    // front to -z.
    m.Triangle(front + a, front + c, front + b);
    m.Triangle(back + a, back + b, back + c);
  }
  // The walls, one flat quad per edge.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    // An edge running along +x lies at the bottom of the outline, and this corner order gives it a
    // normal along -y, outwards.
    m.FlatQuad({p.x, p.y, z0}, {q.x, q.y, z0}, {q.x, q.y, z1}, {p.x, p.y, z1});
  }
  return m;
}

}  // namespace engine::meshgen
