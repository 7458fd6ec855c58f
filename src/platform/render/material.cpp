/*
 * Names a material's data fields and copies them into separate instances.
 */
#include "platform/render/material.h"

namespace engine {

void Material::Reflect(AssetBuilder<Material>& b) {
  b.Field("color", &Material::color)
      .Field("mainTexture", &Material::mainTexture)
      .Field("mainTextureOffset", &Material::mainTextureOffset)
      .Field("mainTextureScale", &Material::mainTextureScale);
}

// Copies field by field, so a new field must be added here too. The clone refers to the same
// texture.
std::unique_ptr<Material> Material::Clone() const {
  auto m = std::make_unique<Material>();
  m->SetName(Name() + " (Instance)");
  m->color = color;
  m->mainTexture = mainTexture;
  m->mainTextureOffset = mainTextureOffset;
  m->mainTextureScale = mainTextureScale;
  return m;
}

}  // namespace engine
