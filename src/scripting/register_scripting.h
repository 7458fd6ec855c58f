#pragma once

// The scene scripting relays (trigger, animation and timer events).
namespace game {
void RegisterScripting();
}
