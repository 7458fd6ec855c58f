#pragma once

// The scene scripting relays (trigger, animation and timer events).
void RegisterScriptingTypes();
