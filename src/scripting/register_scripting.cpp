#include "scripting/register_scripting.h"

void RegisterScriptingTypes() {}
