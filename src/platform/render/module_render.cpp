#include "platform/render/module_render.h"

#include "platform/reflect/builder.h"
#include "platform/render/camera.h"

namespace engine {

void RegisterRenderModule() { TypeOf<Camera>(); }

}  // namespace engine
