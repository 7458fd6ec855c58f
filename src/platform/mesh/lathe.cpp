#include "platform/mesh/lathe.h"

#include <algorithm>
#include <cmath>

namespace engine::meshgen {

namespace {

constexpr float kTiny = 1e-6f;

Vec3 Around(float r, float y, float angle) { return {r * std::cos(angle), y, r * std::sin(angle)}; }

// A flat disc at height y facing up or down.
void Disc(Mesh& m, float r, float y, int segments, bool up) {
  const Vec3 n{0, up ? 1.0f : -1.0f, 0};
  const uint32_t centre = m.Add({0, y, 0}, n, {0.5f, 0.5f});
  const auto first = uint32_t(m.vertices.size());
  // The texture's middle at the centre, its edges touching the rim.
  for (int s = 0; s < segments; ++s) {
    const float a = 2 * kPi * float(s) / float(segments);
    m.Add(Around(r, y, a), n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    uint32_t a = first + uint32_t(s), b = first + uint32_t((s + 1) % segments);
    // Angles rise from +x towards +z: seen from above that is clockwise.
    if (up) m.Triangle(centre, b, a);
    else m.Triangle(centre, a, b);
  }
}

}  // namespace

Mesh Lathe(const std::vector<Vec2>& profile, int segments, bool capEnds) {
  Mesh m;
  segments = std::max(3, segments);
  const int n = int(profile.size());
  if (n < 2) return m;
  // Smooth normals from the profile's direction at each point.
  std::vector<Vec2> normals(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Vec2 t = profile[size_t(std::min(i + 1, n - 1))] - profile[size_t(std::max(i - 1, 0))];
    Vec2 out{t.y, -t.x};
    float l = out.Length();
    normals[size_t(i)] = l > kTiny ? out * (1 / l) : Vec2{1, 0};
  }
  // One ring of corners per profile point (a pole keeps its ring, so the
  // triangles stay simple); the seam repeats the first corner, so the
  // texture wraps once around (u) and runs from the bottom to the top (v).
  std::vector<uint32_t> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ring[size_t(i)] = uint32_t(m.vertices.size());
    const Vec2 p = profile[size_t(i)], nn = normals[size_t(i)];
    const float v = float(i) / float(n - 1);
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * float(s % segments) / float(segments);
      m.Add(Around(std::max(0.0f, p.x), p.y, a), Vec3{nn.x * std::cos(a), nn.y, nn.x * std::sin(a)}.Normalized(),
            {float(s) / float(segments), v});
    }
  }
  for (int i = 0; i + 1 < n; ++i)
    for (int s = 0; s < segments; ++s) {
      uint32_t p00 = ring[size_t(i)] + uint32_t(s), p01 = p00 + 1;
      uint32_t p10 = ring[size_t(i) + 1] + uint32_t(s), p11 = p10 + 1;
      if (profile[size_t(i)].x > kTiny) m.Triangle(p00, p10, p01);
      if (profile[size_t(i) + 1].x > kTiny) m.Triangle(p01, p10, p11);
    }
  if (capEnds) {
    if (profile.front().x > kTiny) Disc(m, profile.front().x, profile.front().y, segments, false);
    if (profile.back().x > kTiny) Disc(m, profile.back().x, profile.back().y, segments, true);
  }
  return m;
}

Mesh Sphere(float radius, int rings, int segments) {
  rings = std::max(2, rings);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float phi = -kPi / 2 + kPi * float(i) / float(rings);
    profile.push_back({i == 0 || i == rings ? 0.0f : radius * std::cos(phi), radius * std::sin(phi)});
  }
  return Lathe(profile, segments);
}

Mesh Capsule(float radius, float height, int capRings, int segments) {
  capRings = std::max(1, capRings);
  const float half = std::max(0.0f, height / 2 - radius);
  std::vector<Vec2> profile;
  for (int i = 0; i <= capRings; ++i) {
    float phi = -kPi / 2 + kPi / 2 * float(i) / float(capRings);
    profile.push_back({i == 0 ? 0.0f : radius * std::cos(phi), -half + radius * std::sin(phi)});
  }
  for (int i = 0; i <= capRings; ++i) {
    float phi = kPi / 2 * float(i) / float(capRings);
    profile.push_back({i == capRings ? 0.0f : radius * std::cos(phi), half + radius * std::sin(phi)});
  }
  return Lathe(profile, segments);
}

Mesh Cylinder(float radius, float height, int segments) {
  return Lathe({{radius, -height / 2}, {radius, height / 2}}, segments, true);
}

Mesh Cone(float radius, float height, int segments) {
  // The tip is a ring of its own, so the side keeps its slanted normals.
  return Lathe({{radius, -height / 2}, {0, height / 2}}, segments, true);
}

}  // namespace engine::meshgen
