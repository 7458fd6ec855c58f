/*
 * Builds the triangles of the built-in meshes and hands them out as shared, constant data. Box,
 * plane and quad are put together from flat faces by Quad; sphere, capsule and cylinder are
 * outlines turned round the y axis by Revolve. The winding tells which side is outside, so the
 * corner order in these calls matters.
 */
#include "sdl/meshes.h"

#include <cmath>

namespace sdlfront {

using engine::Vec3;

namespace {

// Takes the corners in order round the face and splits it along a-c, which gives both triangles
// the winding of the four corners.
void Quad(std::vector<MeshTriangle>& t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  t.push_back({a, b, c});
  t.push_back({a, c, d});
}

// A surface of revolution around y: rings from the bottom to the top.
// `profile(i)` gives (radius, y) of ring i.
template <class Profile>
void Revolve(std::vector<MeshTriangle>& t, int rings, int segments, Profile profile) {
  // Ring i and ring i + 1 bound one band, so the profile is asked for rings + 1 points, from 0 up
  // to and including rings.
  for (int i = 0; i < rings; ++i) {
    auto [r0, y0] = profile(i);
    auto [r1, y1] = profile(i + 1);
    for (int s = 0; s < segments; ++s) {
      float a0 = 2 * engine::kPi * float(s) / float(segments);
      float a1 = 2 * engine::kPi * float(s + 1) / float(segments);
      Vec3 p00{r0 * std::cos(a0), y0, r0 * std::sin(a0)}, p01{r0 * std::cos(a1), y0, r0 * std::sin(a1)};
      Vec3 p10{r1 * std::cos(a0), y1, r1 * std::sin(a0)}, p11{r1 * std::cos(a1), y1, r1 * std::sin(a1)};
      // Outward, counter-clockwise seen from outside (left-handed: x right,
      // y up, z forward).
      if (r0 > 1e-6f) t.push_back({p00, p10, p01});
      // At a pole the radius is about 0 and two corners of one triangle coincide, so that triangle
      // is left out and the band closes as a fan.
      if (r1 > 1e-6f) t.push_back({p01, p10, p11});
    }
  }
}

MeshData MakeBox() {
  MeshData m;
  const float h = 0.5f;
  auto& t = m.triangles;
  Quad(t, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -z
  Quad(t, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +z
  Quad(t, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -x
  Quad(t, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +x
  Quad(t, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +y
  Quad(t, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -y
  return m;
}

MeshData MakeSphere() {
  MeshData m;
  const int rings = 10;
  Revolve(m.triangles, rings, 14, [&](int i) {
    float phi = -engine::kPi / 2 + engine::kPi * float(i) / float(rings);
    return std::pair{0.5f * std::cos(phi), 0.5f * std::sin(phi)};
  });
  return m;
}

MeshData MakeCapsule() {
  MeshData m;
  const int cap = 5;  // rings per half sphere
  // Five bands per half sphere plus one for the straight side: ring 5 (y -0.5) and ring 6 (y 0.5)
  // both have radius 0.5, and the band between them is the wall.
  Revolve(m.triangles, 2 * cap + 1, 14, [&](int i) {
    if (i <= cap) {
      float phi = -engine::kPi / 2 + engine::kPi / 2 * float(i) / float(cap);
      return std::pair{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi)};
    }
    float phi = engine::kPi / 2 * float(i - cap - 1) / float(cap);
    return std::pair{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)};
  });
  return m;
}

MeshData MakeCylinder() {
  MeshData m;
  // The outline starts and ends at radius 0, so the first and last bands become the flat lids and
  // the middle one the wall.
  Revolve(m.triangles, 3, 16, [](int i) {
    static const std::pair<float, float> p[4] = {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}};
    return p[i];
  });
  return m;
}

MeshData MakePlane() {
  MeshData m;
  m.twoSided = true;
  // Subdivided, so that fog and back-to-front sorting work across it.
  const int n = 8;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float x0 = -5 + 10.0f * float(i) / n, x1 = -5 + 10.0f * float(i + 1) / n;
      float z0 = -5 + 10.0f * float(j) / n, z1 = -5 + 10.0f * float(j + 1) / n;
      Quad(m.triangles, {x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0});
    }
  return m;
}

MeshData MakeQuad() {
  MeshData m;
  m.twoSided = true;
  Quad(m.triangles, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
  return m;
}

}  // namespace

const MeshData& BuiltInMesh(MeshShape shape) {
  // The order has to match the enumerators of MeshShape, whose value is the index. Built on the
  // first call and kept until the program ends, so the returned references stay valid.
  static const MeshData meshes[] = {MakeBox(), MakeSphere(), MakeCapsule(), MakeCylinder(), MakePlane(), MakeQuad()};
  return meshes[static_cast<int>(shape)];
}

}  // namespace sdlfront
