// The 3D world as flat-shaded, fogged, back-to-front triangles on the
// reference screen: transform, near-plane clipping, projection as the
// engine's Camera does it, one directional light, exponential fog.
// Independent of the engine's components, so the maths is testable alone.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/mesh/mesh.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "sdl/geometry.h"
#include "sdl/meshes.h"

namespace sdlfront {

struct ViewCamera {
  engine::Vec3 position;
  engine::Quat rotation;
  float fieldOfView = 60;
  float nearClip = 0.3f, farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;
};

struct WorldLighting {
  bool hasLight = false;
  engine::Vec3 direction{0, -1, 0};  // the way the light travels
  engine::Color color = engine::Color::White();
  float intensity = 1;
  engine::Color ambient{0.21f, 0.23f, 0.26f, 1};
  bool fog = false;
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
};

struct WorldItem {
  MeshShape shape = MeshShape::Box;
  const engine::Mesh* mesh = nullptr;  // a model part's mesh instead of the shape
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale{1, 1, 1};
  engine::Color color = engine::Color::White();  // the material's, a texture's mean colour in it
  // The material's pattern and its colour without it: a model part's mesh
  // carries texture coordinates, so the GL path draws the pattern itself.
  const engine::Texture* texture = nullptr;
  engine::Color plainColor = engine::Color::White();
  engine::Vec2 textureScale{1, 1}, textureOffset{0, 0};  // the material's tiling of its pattern
  // Coarser copies of `mesh` for when it is drawn small (a round model
  // part's), and who the item is from one frame to the next, so that the
  // copy chosen for it does not flicker between two.
  const std::vector<engine::CoarserMesh>* coarser = nullptr;
  const void* key = nullptr;
};

// Camera space (x right, y up, z forward) of a world point.
engine::Vec3 ToView(const ViewCamera& cam, engine::Vec3 world);
// Reference-screen position (y up) of a view-space point in front of the camera.
engine::Vec2 ProjectView(const ViewCamera& cam, engine::Vec3 view);

// Appends the visible triangles of `items`, farthest first, in reference
// pixels (y up). Returns the number of triangles appended.
size_t RasterWorld(const ViewCamera& cam, const WorldLighting& light, const std::vector<WorldItem>& items,
                   Triangles& out);

}  // namespace sdlfront
