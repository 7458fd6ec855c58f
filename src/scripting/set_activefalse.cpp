/*
 * DisableThis is a handler, and count is also a field, so it can begin above zero: from 3, the
 * third call switches the object off.
 */
#include "scripting/set_activefalse.h"

#include "platform/scene/scene_object.h"

void SetActivefalse::Reflect(engine::TypeBuilder<SetActivefalse>& b) {
  b.Field("count", &SetActivefalse::count).Handler("DisableThis", &SetActivefalse::DisableThis);
}

void SetActivefalse::DisableThis() {
  ++count;
  // The count is not reset, so every call after the sixth switches the object off again if it was
  // turned back on.
  if (count > 5) Owner().SetActive(false);
}
