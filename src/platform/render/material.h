// How a surface looks: a colour and a main texture placed by an offset
// and a scale. Renderers share material assets; a renderer's own instance
// comes from Renderer::GetMaterial.
#pragma once
#include <memory>

#include "platform/assets/asset_db.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

class Material : public Asset {
  ENGINE_ASSET(Material, "material")
 public:
  static void Reflect(AssetBuilder<Material>& b);

  Color color = Color::White();
  Ref<Texture> mainTexture;  // none: the colour alone
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};

  // A copy of the values under the name "<name> (Instance)".
  std::unique_ptr<Material> Clone() const;
};

}  // namespace engine
