/*
 * Reflect is empty, so the type is described with no fields or handlers.
 */
#include "scripting/pe_destory_timed.h"

void PEDestoryTimed::Reflect(engine::TypeBuilder<PEDestoryTimed>&) {}
