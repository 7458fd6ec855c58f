/*
 * Turns world items into flat-coloured 2D triangles without a depth buffer. Each triangle is moved
 * to world space, tested for facing, shaded, clipped at the near plane, projected and fogged per
 * corner. The faces are then sorted from far to near, so that drawing them in order lets near ones
 * cover far ones. Triangles that cross each other are therefore not split; whichever has the
 * smaller sort depth wins.
 */
#include "sdl/world_raster.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kAspect = 1280.0f / 720.0f;

struct Face {
  float depth;
  Vertex v[3];
};

Color Shade(Color base, Vec3 normal, const WorldLighting& l) {
  // Without a light the world would be ambient-only and murky; a soft
  // light from above and behind the viewer keeps shapes readable.
  Vec3 dir = l.hasLight ? l.direction.Normalized() : Vec3{0.35f, -0.8f, 0.5f}.Normalized();
  Color lc = l.hasLight ? l.color : Color::White();
  float intensity = l.hasLight ? l.intensity : 0.9f;
  // `dir` points the way the light travels, so it is negated to face the light. Surfaces turned
  // away get 0 and keep only the ambient part.
  float ndotl = std::max(0.0f, Vec3::Dot(normal, -dir));
  Color out = base;
  // The light is capped at 1, so a surface never gets brighter than its own colour: ambient 0.3
  // plus 0.9 counts as 1.
  out.r = base.r * std::min(1.0f, l.ambient.r + lc.r * intensity * ndotl);
  out.g = base.g * std::min(1.0f, l.ambient.g + lc.g * intensity * ndotl);
  out.b = base.b * std::min(1.0f, l.ambient.b + lc.b * intensity * ndotl);
  return out;
}

Color Fogged(Color c, float distance, const WorldLighting& l) {
  if (!l.fog) return c;
  // The fog colour's alpha is the most of it a far surface takes.
  float f = std::max(std::exp(-std::max(0.0f, l.fogDensity) * distance), 1 - std::clamp(l.fogColor.a, 0.0f, 1.0f));
  Color fog = l.fogColor;
  // Fog changes the colour only; a see-through surface keeps its alpha.
  fog.a = c.a;
  return Color::Lerp(fog, c, std::clamp(f, 0.0f, 1.0f));
}

}  // namespace

Vec3 ToView(const ViewCamera& cam, Vec3 world) { return Quat::Inverse(cam.rotation) * (world - cam.position); }

Vec2 ProjectView(const ViewCamera& cam, Vec3 v) {
  float nx, ny;
  if (cam.orthographic) {
    nx = v.x / (cam.orthographicSize * kAspect);
    ny = v.y / cam.orthographicSize;
  } else {
    float halfH = std::tan(cam.fieldOfView * engine::kDeg2Rad * 0.5f);
    // Keeps the division finite for points at or behind the camera; RasterWorld has already
    // clipped to the near plane.
    float z = std::max(v.z, 1e-6f);
    nx = v.x / (z * halfH * kAspect);
    ny = v.y / (z * halfH);
  }
  // Moves -1..1 to the reference area: a point straight ahead lands on (640, 360).
  return {(nx + 1) * 0.5f * 1280.0f, (ny + 1) * 0.5f * 720.0f};
}

size_t RasterWorld(const ViewCamera& cam, const WorldLighting& light, const std::vector<WorldItem>& items,
                   Triangles& out) {
  std::vector<Face> faces;
  const float nearZ = std::max(cam.nearClip, 1e-3f);
  const Vec3 camForward = cam.rotation * Vec3::Forward();
  for (const WorldItem& item : items) {
    if (item.color.a <= 0.002f) continue;
    MeshData own;
    if (item.mesh) {
      const auto& v = item.mesh->vertices;
      const auto& ix = item.mesh->indices;
      own.triangles.reserve(ix.size() / 3);
      // Stops before an incomplete last triangle if the index count is not a multiple of three.
      for (size_t k = 0; k + 2 < ix.size(); k += 3)
        own.triangles.push_back({v[ix[k]].position, v[ix[k + 1]].position, v[ix[k + 2]].position});
    }
    const MeshData& mesh = item.mesh ? own : BuiltInMesh(item.shape);
    // An odd number of negative scales mirrors the mesh and reverses its winding. Swapping two
    // corners below turns the normal outwards again.
    const bool flipped = item.scale.x * item.scale.y * item.scale.z < 0;
    for (const MeshTriangle& t : mesh.triangles) {
      Vec3 w[3] = {item.position + item.rotation * Vec3::Scale(item.scale, t.a),
                   item.position + item.rotation * Vec3::Scale(item.scale, t.b),
                   item.position + item.rotation * Vec3::Scale(item.scale, t.c)};
      if (flipped) std::swap(w[1], w[2]);
      Vec3 n = Vec3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
      // A triangle with no area has no normal to shade or test by.
      if (n.SqrLength() == 0) continue;
      // Orthographic rays are parallel, so the camera's direction serves for every face; in
      // perspective it depends on where the face is.
      Vec3 toFace = cam.orthographic ? camForward : w[0] - cam.position;
      if (Vec3::Dot(n, toFace) >= 0) {
        if (!mesh.twoSided) continue;
        n = -n;
      }
      Vec3 v[3] = {ToView(cam, w[0]), ToView(cam, w[1]), ToView(cam, w[2])};
      // After this test at least one corner is in front of the near plane, so clipping leaves
      // three or four corners and `count` is never 0.
      if (v[0].z < nearZ && v[1].z < nearZ && v[2].z < nearZ) continue;
      if (v[0].z > cam.farClip && v[1].z > cam.farClip && v[2].z > cam.farClip) continue;
      Color base = Shade(item.color, n, light);
      // Clip against the near plane: up to four corners remain.
      Vec3 poly[4];
      int count = 0;
      for (int i = 0; i < 3; ++i) {
        Vec3 a = v[i], b = v[(i + 1) % 3];
        if (a.z >= nearZ) poly[count++] = a;
        // Adds the crossing point where an edge passes the plane. One corner behind gives four
        // points, two behind give three. The ends lie on different sides, so the divisor is not 0.
        if ((a.z >= nearZ) != (b.z >= nearZ)) poly[count++] = Vec3::Lerp(a, b, (nearZ - a.z) / (b.z - a.z));
      }
      Vertex pv[4];
      float depth = 0;
      for (int i = 0; i < count; ++i) {
        float dist = poly[i].Length();
        pv[i] = {ProjectView(cam, poly[i]), Fogged(base, dist, light)};
        depth += poly[i].z;
      }
      depth /= float(count);
      // Ground planes lie under what stands on them: sort them by their
      // farthest corner so they go down first.
      if (!item.mesh && item.shape == MeshShape::Plane) depth = std::max({v[0].z, v[1].z, v[2].z}) + 0.01f;
      // Splits the clipped shape into a fan from its first corner: four corners make two faces
      // with the same depth.
      for (int i = 1; i + 1 < count; ++i) faces.push_back({depth, {pv[0], pv[i], pv[i + 1]}});
    }
  }
  // Farthest first. The stable sort keeps faces of equal depth in item order, so they do not swap
  // places between frames.
  std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
  // Adds to `out` without clearing it, three vertices per face, and returns the number of
  // triangles added.
  out.reserve(out.size() + faces.size() * 3);
  for (const Face& f : faces) out.insert(out.end(), {f.v[0], f.v[1], f.v[2]});
  return faces.size();
}

}  // namespace sdlfront
