#include "platform/render/renderer.h"

#include "platform/reflect/builder.h"

namespace engine {

void Renderer::Reflect(TypeBuilder<Renderer>& b) { b.Field("material", &Renderer::material); }

Material* Renderer::GetMaterial() {
  if (HasMaterialInstance()) return instance_.get();
  std::unique_ptr<Material> copy;
  if (Material* shared = material.Get()) {
    copy = shared->Clone();
  } else {
    copy = std::make_unique<Material>();
    copy->SetName("Default (Instance)");
  }
  // The old instance (if any) goes now; refs to it read empty.
  instance_ = std::move(copy);
  material.Reset(instance_.get());
  return instance_.get();
}

}  // namespace engine
