/*
 * Turns the linked pointer on whenever this component is enabled; ToolDrage hides its own Pointer
 * during a drag.
 */
#include "clinic/tool_pointer_active.h"

void ToolPointerActive::Reflect(engine::TypeBuilder<ToolPointerActive>& b) {
  b.Field("Pointer", &ToolPointerActive::Pointer);
}

void ToolPointerActive::OnEnable() { Pointer->SetActive(true); }
