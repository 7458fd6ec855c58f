/*
 * Keeps a renderer in the render settings' live list while it is enabled, and makes its own
 * material on demand.
 */
#include "platform/render/renderer.h"

#include "platform/reflect/builder.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"

namespace engine {

void Renderer::Reflect(TypeBuilder<Renderer>& b) { b.Field("material", &Renderer::material); }

void Renderer::OnEnable() {
  if (auto* rs = RenderSettings::Of(GetEngine())) rs->AddRenderer(*this);
}

void Renderer::OnDisable() {
  if (auto* rs = RenderSettings::Of(GetEngine())) rs->RemoveRenderer(*this);
}

// A material assigned after the instance was made no longer matches it, so the next call copies
// the new one.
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
  // HasMaterialInstance compares these two pointers; without this line each call would make
  // another copy.
  material.Reset(instance_.get());
  return instance_.get();
}

}  // namespace engine
