/*
 * Turns a model asset into scene objects and lists the parts that can be drawn. On waking,
 * ModelRenderer walks the model's parts, reuses or creates their objects, and gives each new
 * ModelPartRenderer its model, part index and material. AllVisible later gathers these renderers
 * through the engine's RenderSettings.
 */
#include "platform/render/model_renderer.h"

#include <algorithm>
#include <unordered_map>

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

// An override that is out of range or empty falls through to the model, so materials may have
// gaps. With overrides {empty, red}, slot 0 gives the model's material, slot 1 red and slot 2 the
// model's again.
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
  // One pass over the parts, each found or made once: a parent is looked
  // up by name, and the children that were there before (a copy of a built
  // model) are listed once per parent, so many parts stay linear.
  const size_t n = m->parts.size();
  std::vector<SceneObject*> made(n, nullptr);
  std::vector<char> fresh(n, 0);  // made here: none of its children were there before
  std::unordered_map<std::string, size_t> byName;
  std::unordered_map<SceneObject*, std::unordered_map<std::string, SceneObject*>> before;
  auto existing = [&](SceneObject* parent, const std::string& name) -> SceneObject* {
    // The list is taken before this pass adds anything to that parent, so two new parts of the
    // same name each get their own object.
    auto [list, added] = before.try_emplace(parent);
    if (added)
      for (const auto& c : parent->Children()) list->second.try_emplace(c->Name(), c.get());
    auto it = list->second.find(name);
    return it == list->second.end() ? nullptr : it->second;
  };
  for (size_t i = 0; i < n; ++i) {
    const ModelPart& p = m->parts[i];
    SceneObject* parent = &Owner();
    bool parentFresh = false;
    // A parent must come earlier in the parts; one not met yet leaves the part directly under the
    // owner.
    if (!p.parent.empty())
      if (auto it = byName.find(p.parent); it != byName.end() && made[it->second]) {
        parent = made[it->second];
        parentFresh = fresh[it->second];
      }
    const std::string name = m->PartName(i);
    byName.emplace(name, i);
    SceneObject* child = parentFresh ? nullptr : existing(parent, name);
    // A child of the right name but without a ModelPartRenderer is left alone, and a new object is
    // made beside it.
    if (child && child->GetComponent<ModelPartRenderer>()) {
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
    fresh[i] = 1;
  }
}

std::vector<ModelPartRenderer*> ModelPartRenderer::AllVisible(Engine& e) {
  std::vector<ModelPartRenderer*> out;
  if (auto* rs = RenderSettings::Of(e))
    for (Renderer* r : rs->LiveRenderers())
      if (auto* p = ComponentAs<ModelPartRenderer>(r); p && p->GetMesh()) out.push_back(p);
  // The live list has no order of its own; sorting keeps the result steady between frames.
  std::stable_sort(out.begin(), out.end(),
                   [](ModelPartRenderer* a, ModelPartRenderer* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
