/*
 * Builds and edits triangle meshes in memory, and gives a mesh a fresh version number whenever its
 * contents change here. The numbers come from one process-wide counter, so a drawer can compare a
 * single integer to learn that its copy is stale. Corners go in first, since triangles refer to
 * them by the index that adding returns.
 */
#include "platform/mesh/mesh.h"

#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

uint64_t Mesh::NextVersion() {
  // Meshes are built on the loading thread too.
  static std::atomic<uint64_t> next{1};
  // Relaxed order is enough: the numbers must only be unique, and they guard no other data.
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Mesh::Changed() { version_ = NextVersion(); }

// version_ is left out of the list, so its default initialiser draws a new number.
Mesh::Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices), hasColors(other.hasColors) {}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices(std::move(other.vertices)), indices(std::move(other.indices)), hasColors(other.hasColors) {
  // The source has lost its contents, so its old number must not stand for them.
  other.Changed();
}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this != &other) {
    vertices = other.vertices;
    indices = other.indices;
    hasColors = other.hasColors;
    Changed();
  }
  return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
  if (this != &other) {
    vertices = std::move(other.vertices);
    indices = std::move(other.indices);
    hasColors = other.hasColors;
    Changed();
    other.Changed();
  }
  return *this;
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) b.Encapsulate(v.position);
  return b;
}

uint32_t Mesh::Add(Vec3 position, Vec3 normal, Vec2 uv) {
  vertices.push_back({position, normal, Color::White(), uv});
  Changed();
  return uint32_t(vertices.size() - 1);
}

void Mesh::FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // Only a, b and c set the normal, so d must lie in their plane.
  Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
  uint32_t i = Add(a, n, {0, 0}), j = Add(b, n, {0, 1}), k = Add(c, n, {1, 1}), l = Add(d, n, {1, 0});
  Triangle(i, j, k);
  Triangle(i, k, l);
}

void Mesh::Append(const Mesh& other) {
  const auto base = uint32_t(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // With 4 corners already here, the other mesh's index 2 becomes 6.
  for (uint32_t i : other.indices) indices.push_back(base + i);
  hasColors = hasColors || other.hasColors;
  Changed();
}

void Mesh::Paint(Color c) {
  for (MeshVertex& v : vertices) v.color = c;
  hasColors = true;
  Changed();
}

void Mesh::Transform(Vec3 position, Quat rotation, Vec3 scale) {
  // Normals take the inverse scale to stay perpendicular: under (2, 1, 1), direction (1, 1, 0)
  // becomes (0.5, 1, 0) before normalising. A near-zero factor gives 0, avoiding a division by
  // zero.
  auto inv = [](float f) { return std::fabs(f) < 1e-8f ? 0.0f : 1 / f; };
  const Vec3 normalScale{inv(scale.x), inv(scale.y), inv(scale.z)};
  for (MeshVertex& v : vertices) {
    v.position = position + rotation * Vec3::Scale(scale, v.position);
    v.normal = (rotation * Vec3::Scale(normalScale, v.normal)).Normalized();
  }
  // A mirroring scale turns the faces inside out: turn them back.
  if (scale.x * scale.y * scale.z < 0)
    for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
  Changed();
}

}  // namespace engine
