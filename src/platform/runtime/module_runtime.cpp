/*
 * Registers the component and transform types and gives scene objects a SetActive handler in the
 * table they share.
 */
#include "platform/runtime/module_runtime.h"

#include "platform/reflect/builder.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

void RegisterCoreModule() {
  TypeOf<Component>();
  TypeOf<Transform>();
  TypeInfo& so = TypeRegistry::Get().SceneObjectMethods();
  so.name = "SceneObject";
  HandlerInfo setActive;
  setActive.name = "SetActive";
  setActive.arg = ArgKind::Bool;
  // The cast is unchecked, so the target must be a SceneObject.
  setActive.call = [](Object& target, const HandlerArg& a) { static_cast<SceneObject&>(target).SetActive(a.b); };
  so.handlers.push_back(setActive);
}

}  // namespace engine
