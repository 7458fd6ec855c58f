/*
 * Turns a model asset into scene objects when the component wakes, and lists the part renderers
 * that can be drawn. Awake takes the parts in their listed order, finds or makes a child for each,
 * and gives new children the model, a part index and a material. AllVisible then narrows the
 * render settings' live renderers down to part renderers that have a mesh.
 */
#include "platform/render/model_renderer.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void ModelRenderer::Reflect(TypeBuilder<ModelRenderer>& b) {
  b.Field("model", &ModelRenderer::model).Field("materials", &ModelRenderer::materials);
}

void ModelPartRenderer::Reflect(TypeBuilder<ModelPartRenderer>& b) {
  b.Field("model", &ModelPartRenderer::model).Field("part", &ModelPartRenderer::part);
}

// An override that is out of range or empty falls through, so a list with one material replaces
// slot 0 and leaves slot 1 to the model.
Material* ModelRenderer::SlotMaterial(int slot) const {
  if (slot >= 0 && size_t(slot) < materials.size())
    if (Material* m = materials[size_t(slot)].Get()) return m;
  return model ? model->SlotMaterial(slot) : nullptr;
}

void ModelRenderer::Awake() {
  Model* m = model.Get();
  if (!m) return;
  Engine& e = Owner().GetEngine();
  std::string error;
  if (!m->LoadFiles(e.Assets().Dir(), &error)) e.GetLog().Write(LogLevel::Error, error);
  std::vector<SceneObject*> made(m->parts.size(), nullptr);
  for (size_t i = 0; i < m->parts.size(); ++i) {
    const ModelPart& p = m->parts[i];
    SceneObject* parent = &Owner();
    // The search stops before part i because later entries of `made` are still null. A parent name
    // that matches nothing leaves the part directly under the owner.
    if (!p.parent.empty())
      for (size_t k = 0; k < i; ++k)
        if (m->PartName(k) == p.parent) parent = made[k] ? made[k] : parent;
    const std::string name = m->PartName(i);
    SceneObject* child = parent->FindChild(name);
    if (child && child->GetComponent<ModelPartRenderer>()) {
      // An adopted child keeps its transform, part index and material; it is recorded so that
      // later parts can nest under it.
      made[i] = child;
      continue;
    }
    child = e.CreateObject(name, parent);
    Transform& t = child->GetTransform();
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(Quat::Euler(p.rotation));
    t.SetLocalScale(p.scale);
    auto* r = child->AddComponent<ModelPartRenderer>();
    r->model.Reset(m);
    r->part = int(i);
    r->SetSharedMaterial(SlotMaterial(p.material));
    made[i] = child;
  }
}

std::vector<ModelPartRenderer*> ModelPartRenderer::AllVisible(Engine& e) {
  std::vector<ModelPartRenderer*> out;
  if (auto* rs = RenderSettings::Of(e))
    for (Renderer* r : rs->LiveRenderers())
      if (auto* p = ComponentAs<ModelPartRenderer>(r); p && p->GetMesh()) out.push_back(p);
  // The live list is reordered whenever a renderer leaves it, so the order has to be restored
  // here.
  std::stable_sort(out.begin(), out.end(),
                   [](ModelPartRenderer* a, ModelPartRenderer* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
