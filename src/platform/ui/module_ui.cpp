#include "platform/ui/module_ui.h"

#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void RegisterUiModule() { TypeOf<RectTransform>(); }

}  // namespace engine
