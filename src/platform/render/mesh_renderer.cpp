/*
 * Gives the built-in meshes their bounds and lists the live mesh renderers. LocalBounds depends on
 * the mesh kind alone; WorldBounds passes its corners through the transform.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& b) { b.Field("mesh", &MeshRenderer::mesh); }

Bounds MeshRenderer::LocalBounds() const {
  switch (mesh) {
    case MeshKind::Box:
    case MeshKind::Sphere: return Bounds::FromCenterSize({}, {1, 1, 1});
    case MeshKind::Capsule:
    case MeshKind::Cylinder: return Bounds::FromCenterSize({}, {1, 2, 1});
    case MeshKind::Plane: return Bounds::FromCenterSize({}, {10, 0, 10});
    case MeshKind::Quad: return Bounds::FromCenterSize({}, {1, 1, 0});
  }
  return {};
}

Bounds MeshRenderer::WorldBounds() const {
  Bounds local = LocalBounds();
  const Transform& t = GetTransform();
  Bounds out;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: i = 5 (binary 101) takes max x, min y and max z.
    Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                i & 4 ? local.max.z : local.min.z};
    Vec3 w = t.TransformPoint(corner);
    // The first corner replaces the default bounds, which could otherwise stretch the box to a
    // point outside the mesh.
    if (i == 0) out = {w, w};
    else out.Encapsulate(w);
  }
  return out;
}

std::vector<MeshRenderer*> MeshRenderer::AllVisible(Engine& e) {
  std::vector<MeshRenderer*> out;
  if (auto* rs = RenderSettings::Of(e))
    for (Renderer* r : rs->LiveRenderers())
      if (auto* m = ComponentAs<MeshRenderer>(r)) out.push_back(m);
  // Sorting by creation order makes the result independent of the order in the settings' list.
  std::stable_sort(out.begin(), out.end(),
                   [](MeshRenderer* a, MeshRenderer* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
