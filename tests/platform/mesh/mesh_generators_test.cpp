// Invariants of the generated meshes: closed shapes have no holes and
// face outwards, normals are unit length and agree with their faces, and
// sizes come out as asked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/mesh/lathe.h"
#include "platform/mesh/mesh_shapes.h"

using namespace engine;

namespace {

using Key = std::tuple<long, long, long>;
Key Weld(Vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// Every edge (corners welded by position) is used once in each direction:
// no holes, no folds, consistent winding.
int OpenEdges(const Mesh& m) {
  std::map<std::pair<Key, Key>, int> edges;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      Key a = Weld(m.vertices[m.indices[t + size_t(k)]].position);
      Key b = Weld(m.vertices[m.indices[t + size_t((k + 1) % 3)]].position);
      if (a == b) continue;
      edges[{a, b}]++;
    }
  int open = 0;
  for (const auto& [e, n] : edges) {
    auto back = edges.find({e.second, e.first});
    if (n != 1 || back == edges.end() || back->second != 1) ++open;
  }
  return open;
}

// The signed volume by the divergence theorem: positive when faces point out.
float Volume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
         c = m.vertices[m.indices[t + 2]].position;
    v += Vec3::Dot(a, Vec3::Cross(b, c)) / 6.0;
  }
  return float(v);
}

struct Shape {
  const char* name;
  std::function<Mesh()> make;
  float volume;  // expected, roughly (faceted round shapes fall short)
  Vec3 size;
  float volumeTolerance;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"box",
       [] {
         return meshgen::Box({2, 1, 3});
       },
       6,
       {2, 1, 3},
       1e-4f},
      // The inner box grown by a ball of the radius: abc + 2r(ab + bc + ca) + pi r^2 (a + b + c) + 4/3 pi r^3.
      {"rounded box",
       [] {
         return meshgen::RoundedBox({2, 1, 3}, 0.25f, 4);
       },
       1.875f + 0.5f * 5.75f + kPi * 0.0625f * 4.5f + 4.0f / 3 * kPi * 0.015625f,
       {2, 1, 3},
       0.02f},
      {"sphere", [] { return meshgen::Sphere(0.5f, 24, 32); }, 4.0f / 3 * kPi * 0.125f, {1, 1, 1}, 0.02f},
      {"capsule",
       [] { return meshgen::Capsule(0.5f, 2, 12, 32); },
       4.0f / 3 * kPi * 0.125f + kPi * 0.25f * 1,
       {1, 2, 1},
       0.03f},
      {"cylinder", [] { return meshgen::Cylinder(0.5f, 2, 48); }, kPi * 0.25f * 2, {1, 2, 1}, 0.02f},
      {"cone", [] { return meshgen::Cone(0.5f, 1, 48); }, kPi * 0.25f / 3, {1, 1, 1}, 0.01f},
      {"lathe vase",
       [] {
         return meshgen::Lathe({{0.3f, 0}, {0.5f, 0.5f}, {0.2f, 1}}, 24);
       },
       0,
       {1, 1, 1},
       -1},
      {"extruded L",
       [] {
         return meshgen::Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 0.5f);
       },
       4 * 0.5f,
       {2, 3, 0.5f},
       1e-4f},
      {"extruded clockwise square",
       [] {
         return meshgen::Extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1);
       },
       1,
       {1, 1, 1},
       1e-4f},
  };
  return shapes;
}

TEST(MeshGenerators, ClosedShapesHaveNoOpenEdgesAndFaceOutwards) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    Mesh m = s.make();
    ASSERT_GT(m.TriangleCount(), 0u);
    EXPECT_EQ(OpenEdges(m), 0);
    EXPECT_GT(Volume(m), 0);
    if (s.volumeTolerance >= 0) {
      EXPECT_NEAR(Volume(m), s.volume, s.volume * s.volumeTolerance + 1e-4f);
    }
    Vec3 size = m.GetBounds().Size();
    EXPECT_NEAR(size.x, s.size.x, 1e-3f);
    EXPECT_NEAR(size.y, s.size.y, 1e-3f);
    EXPECT_NEAR(size.z, s.size.z, 1e-3f);
  }
}

TEST(MeshGenerators, NormalsAreUnitLengthAndAgreeWithTheirFaces) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    Mesh m = s.make();
    for (const MeshVertex& v : m.vertices) ASSERT_NEAR(v.normal.Length(), 1, 1e-4f);
    int against = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                       &c = m.vertices[m.indices[t + 2]];
      Vec3 face = Vec3::Cross(b.position - a.position, c.position - a.position).Normalized();
      for (const MeshVertex* v : {&a, &b, &c}) against += Vec3::Dot(face, v->normal) <= 0.05f;
    }
    EXPECT_EQ(against, 0);
  }
}

TEST(MeshGenerators, CountsFollowTheSubdivisions) {
  struct Case {
    const char* name;
    Mesh mesh;
    size_t triangles, vertices;
  } cases[] = {
      {"box", meshgen::Box(), 12, 24},
      {"plane 4 x 3", meshgen::Plane({10, 10}, 4, 3), 24, 20},
      {"cylinder of 8", meshgen::Cylinder(0.5f, 2, 8), 8 * 2 + 8 * 2, 2 * 9 + 2 * 9},
      {"cone of 8", meshgen::Cone(0.5f, 1, 8), 8 + 8, 2 * 9 + 9},
      {"sphere 4 x 6", meshgen::Sphere(0.5f, 4, 6), size_t{6} * (2 * 4 - 2), size_t{5} * 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.TriangleCount(), c.triangles);
    EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
  }
  Mesh plane = meshgen::Plane({10, 10}, 4, 3);
  for (const MeshVertex& v : plane.vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
  EXPECT_EQ(OpenEdges(plane), 2 * (4 + 3));  // the rim of a flat sheet
}

TEST(MeshGenerators, PaintAndMirroredTransformKeepTheMeshSound) {
  Mesh m = meshgen::RoundedBox({1, 1, 1}, 0.2f, 2);
  m.Paint({1, 0.5f, 0, 1});
  m.Transform({3, 0, 0}, Quat::Euler(0, 90, 0), {-2, 1, 1});
  EXPECT_TRUE(m.hasColors);
  EXPECT_EQ(m.vertices.front().color, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(OpenEdges(m), 0);
  EXPECT_GT(Volume(m), 0);  // still facing outwards after the mirror
  EXPECT_NEAR(m.GetBounds().Center().x, 3, 1e-4f);
}

// A pattern lies over every face of a shape once: coordinates stay in
// 0..1, each flat face of a box spans the whole texture, and no triangle
// squeezes its part of the texture to a line (a stripe would smear).
TEST(MeshGenerators, TextureCoordinatesCoverEachFaceOnce) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    Mesh m = s.make();
    for (const MeshVertex& v : m.vertices) {
      ASSERT_TRUE(v.uv.x >= -1e-5f && v.uv.x <= 1 + 1e-5f && v.uv.y >= -1e-5f && v.uv.y <= 1 + 1e-5f)
          << v.uv.x << ", " << v.uv.y;
    }
  }
  struct Case {
    const char* name;
    Mesh mesh;
    bool rounded;
  } boxes[] = {{"box", meshgen::Box({2, 1, 0.5f}), false},
               {"rounded box", meshgen::RoundedBox({1, 1, 1}, 0.2f, 2), true}};
  for (const Case& c : boxes) {
    SCOPED_TRACE(c.name);
    // Corners grouped by the face they lie on (the main axis of the normal).
    std::map<std::pair<int, int>, std::pair<Vec2, Vec2>> faces;  // (axis, sign) -> uv bounds
    for (const MeshVertex& v : c.mesh.vertices) {
      const float n[3] = {v.normal.x, v.normal.y, v.normal.z};
      int axis = 0;
      for (int k = 1; k < 3; ++k)
        if (std::fabs(n[k]) > std::fabs(n[axis])) axis = k;
      auto key = std::make_pair(axis, n[axis] > 0 ? 1 : -1);
      auto [it, fresh] = faces.try_emplace(key, v.uv, v.uv);
      it->second.first = {std::min(it->second.first.x, v.uv.x), std::min(it->second.first.y, v.uv.y)};
      it->second.second = {std::max(it->second.second.x, v.uv.x), std::max(it->second.second.y, v.uv.y)};
    }
    ASSERT_EQ(faces.size(), 6u);
    // A rounded box's corners lean over two faces at once: only the
    // straight box's faces are told apart by their normals.
    for (const auto& [face, bounds] : faces) {
      if (c.rounded) break;
      SCOPED_TRACE(face.first * 2 + face.second);
      EXPECT_NEAR(bounds.first.x, 0, 1e-4f);
      EXPECT_NEAR(bounds.first.y, 0, 1e-4f);
      EXPECT_NEAR(bounds.second.x, 1, 1e-4f);
      EXPECT_NEAR(bounds.second.y, 1, 1e-4f);
    }
    for (size_t t = 0; t + 2 < c.mesh.indices.size(); t += 3) {
      const Vec2 a = c.mesh.vertices[c.mesh.indices[t]].uv, b = c.mesh.vertices[c.mesh.indices[t + 1]].uv,
                 d = c.mesh.vertices[c.mesh.indices[t + 2]].uv;
      const Vec3 p = c.mesh.vertices[c.mesh.indices[t]].position, q = c.mesh.vertices[c.mesh.indices[t + 1]].position,
                 r = c.mesh.vertices[c.mesh.indices[t + 2]].position;
      // Only triangles with area on the flat faces: the rims of a rounded
      // box bend away from the face they belong to.
      if (Vec3::Cross(q - p, r - p).Length() < 1e-3f) continue;
      EXPECT_GT(std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)), 1e-6f) << "triangle " << t / 3;
    }
  }
  // Round sides wrap the texture once around and from bottom to top.
  Mesh sphere = meshgen::Sphere(0.5f, 6, 8);
  float lowV = 1, highV = 0, highU = 0;
  for (const MeshVertex& v : sphere.vertices) {
    lowV = std::min(lowV, v.uv.y);
    highV = std::max(highV, v.uv.y);
    highU = std::max(highU, v.uv.x);
  }
  EXPECT_NEAR(lowV, 0, 1e-5f);
  EXPECT_NEAR(highV, 1, 1e-5f);
  EXPECT_NEAR(highU, 1, 1e-5f);
}

}  // namespace

// The front end keeps each mesh on the GPU and uploads it again when its
// version moves: every change moves it, a copy or a move is a mesh of its
// own, and a mesh left alone keeps its version.
TEST(MeshVersion, EveryChangeMovesItAndNothingElseDoes) {
  const Mesh box = meshgen::Box();
  struct Case {
    const char* what;
    std::function<void(Mesh&)> change;
  } cases[] = {
      {"add a corner",
       [](Mesh& m) {
         m.Add({0, 0, 0}, {0, 1, 0});
       }},
      {"add a triangle", [](Mesh& m) { m.Triangle(0, 1, 2); }},
      {"add a quad",
       [](Mesh& m) {
         m.FlatQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
       }},
      {"append", [&](Mesh& m) { m.Append(box); }},
      {"paint", [](Mesh& m) { m.Paint(Color::Black()); }},
      {"transform",
       [](Mesh& m) {
         m.Transform({1, 0, 0}, Quat::Identity(), {1, 1, 1});
       }},
      {"copy over it", [&](Mesh& m) { m = box; }},
      {"move over it", [&](Mesh& m) { m = Mesh(box); }},
      {"written directly, then told",
       [](Mesh& m) {
         m.vertices[0].position.x += 1;
         m.Changed();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mesh m = box;
    const uint64_t before = m.Version();
    EXPECT_NE(before, box.Version()) << "a copy has a version of its own";
    c.change(m);
    EXPECT_NE(m.Version(), before);
  }
  Mesh kept = box;
  const uint64_t version = kept.Version();
  (void)kept.GetBounds();
  (void)kept.TriangleCount();
  EXPECT_EQ(kept.Version(), version) << "reading changes nothing";
  Mesh moved = std::move(kept);
  EXPECT_NE(moved.Version(), version);
  EXPECT_NE(kept.Version(), version) << "the emptied mesh is not the one uploaded";
}
