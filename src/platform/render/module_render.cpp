/*
 * Makes the render types known to the engine: enum names, asset kinds, component types and the
 * system holding the render settings. It has to run before the type registry closes, which the
 * engine's constructor does right after registering the platform modules.
 */
#include "platform/render/module_render.h"

#include "platform/reflect/builder.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_render_settings.h"
#include "platform/render/texture.h"

namespace engine {

void RegisterRenderModule() {
  RegisterEnum<CameraClearFlags>({{"skybox", 0}, {"solidColor", 1}, {"depth", 2}, {"nothing", 3}});
  RegisterEnum<MeshKind>({{"box", 0}, {"sphere", 1}, {"capsule", 2}, {"cylinder", 3}, {"plane", 4}, {"quad", 5}});
  RegisterEnum<LightType>({{"directional", 0}, {"point", 1}, {"spot", 2}});
  RegisterEnum<TexturePattern>({{"solid", 0}, {"checker", 1}, {"stripes", 2}, {"gradient", 3}});
  AssetKinds::Get().Register<Texture>();
  AssetKinds::Get().Register<Material>();
  // The numbers follow the order of PartShape, from Box = 0 to Mesh = 9. A shape inserted in the
  // middle shifts those after it, so this table must change with the enum.
  RegisterEnum<PartShape>({{"box", 0},
                           {"roundedBox", 1},
                           {"sphere", 2},
                           {"capsule", 3},
                           {"cylinder", 4},
                           {"cone", 5},
                           {"plane", 6},
                           {"lathe", 7},
                           {"extrude", 8},
                           {"mesh", 9}});
  AssetKinds::Get().Register<Model>();
  TypeOf<Camera>();
  TypeOf<Light>();
  TypeOf<Renderer>();
  TypeOf<MeshRenderer>();
  TypeOf<ModelRenderer>();
  TypeOf<ModelPartRenderer>();
  TypeOf<SceneRenderSettings>();
  // The engine sorts systems by this order value; both their construction and their calls within a
  // frame phase follow it.
  SystemRegistry::Get().Add<RenderSettings>(kOrderRender);
}

}  // namespace engine
