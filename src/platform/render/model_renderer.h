// Shows a model asset: on waking it gives its object one child per part
// (named after the part, nested as the parts are, at the part's local
// transform) with a ModelPartRenderer. Children of those names that are
// already there (a copy of a built model) are used as they are. The
// renderer's own materials, where given, replace the model's slots.
#pragma once
#include <vector>

#include "platform/render/model.h"
#include "platform/render/renderer.h"

namespace engine {

class ModelRenderer : public Component {
  ENGINE_COMPONENT(ModelRenderer, Component)
 public:
  static void Reflect(TypeBuilder<ModelRenderer>& b);

  Ref<Model> model;
  std::vector<Ref<Material>> materials;  // slot overrides, by index

  void Awake() override;
  // The material for a slot: this renderer's, else the model's.
  Material* SlotMaterial(int slot) const;
};

// Draws one part of a model with the material of its slot.
class ModelPartRenderer : public Renderer {
  ENGINE_COMPONENT(ModelPartRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<ModelPartRenderer>& b);

  Ref<Model> model;
  int part = 0;

  const Mesh* GetMesh() const { return model ? model->PartMesh(size_t(part)) : nullptr; }

  // Enabled part renderers on active objects, in creation order.
  static std::vector<ModelPartRenderer*> AllVisible(Engine& e);
};

}  // namespace engine
