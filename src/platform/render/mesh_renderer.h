// Draws one of the built-in meshes with its material. Mesh sizes before
// the transform's scale: box, sphere and quad 1 across; capsule and
// cylinder 1 across and 2 high; plane 10 x 10 in x and z.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace engine {

class Engine;

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<MeshRenderer>& b);

  MeshKind mesh = MeshKind::Box;

  Bounds LocalBounds() const;
  // The world box around the transformed local box.
  Bounds WorldBounds() const;

  // Enabled mesh renderers on active objects, in creation order.
  static std::vector<MeshRenderer*> AllVisible(Engine& e);
};

}  // namespace engine
