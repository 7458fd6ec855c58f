// A triangle mesh in its own space: corners with a normal, a colour and a
// texture coordinate,
// three indices per triangle, counter-clockwise seen from outside (x
// right, y up, z forward), so the normal of a face is
// Cross(b - a, c - a). Made by the generators (mesh_shapes.h, lathe.h) or
// loaded, drawn by the front end, which keeps a copy on the GPU and
// renews it when the mesh's Version() moves.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length
  Color color = Color::White();
  // Where the corner sits on a material's texture (0..1 across it, v up,
  // like the texture's rows); the generators lay each face over the whole
  // texture once, so a pattern shows at the size it was drawn.
  Vec2 uv;
};

struct Mesh {
  Mesh() = default;
  Mesh(const Mesh& other);
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(const Mesh& other);
  Mesh& operator=(Mesh&& other) noexcept;
  ~Mesh() = default;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  bool hasColors = false;         // the corners' colours are meant to be drawn

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds GetBounds() const;

  // Adds a corner and returns its index.
  uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv = {});
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    Changed();
  }
  // A flat quad a b c d (counter-clockwise seen from its front) with its
  // own corners, so its edges stay sharp; the texture lies over it from
  // a (0, 0) to c (1, 1).
  void FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  // Appends another mesh's corners and triangles.
  void Append(const Mesh& other);
  // Gives every corner `c` and marks the colours as meant.
  void Paint(Color c);
  // Moves, turns and scales every corner (normals follow).
  void Transform(Vec3 position, Quat rotation, Vec3 scale);

  // Which state of which mesh this is: a number no other mesh, and no
  // earlier state of this one, ever had. The methods above, copying and
  // moving renew it; code that writes `vertices`, `indices` or `hasColors`
  // directly calls Changed() when done, so a drawer's copy is renewed.
  uint64_t Version() const { return version_; }
  void Changed();

 private:
  uint64_t version_ = NextVersion();
  static uint64_t NextVersion();
};

}  // namespace engine
