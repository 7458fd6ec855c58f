// Base of everything drawn in the 3D world. A disabled renderer is not
// drawn. Renderers share the material asset they were given until
// GetMaterial is called: from then on the renderer draws its own copy,
// which it owns, so changing that copy changes no other renderer.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/slot_list.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer, Component)
 public:
  static void Reflect(TypeBuilder<Renderer>& b);

  // What is drawn: a shared asset, or this renderer's instance once made.
  Ref<Material> material;

  Material* GetSharedMaterial() const { return material.Get(); }
  void SetSharedMaterial(Material* m) { material.Reset(m); }
  // This renderer's instance, copied from the current material on first
  // use (or after the material was replaced); a default material when
  // there is none. The instance becomes the renderer's material.
  Material* GetMaterial();
  bool HasMaterialInstance() const { return instance_ && material.Get() == instance_.get(); }

  // The render settings' list of live renderers.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSettings;
  std::unique_ptr<Material> instance_;
  uint32_t listSlot_ = kNoSlot;
};

}  // namespace engine
