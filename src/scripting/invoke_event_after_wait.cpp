/*
 * Reflect is empty because the type has nothing to describe.
 */
#include "scripting/invoke_event_after_wait.h"

void InvokeEventAfterWait::Reflect(engine::TypeBuilder<InvokeEventAfterWait>&) {}
