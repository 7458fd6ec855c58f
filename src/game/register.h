// Registers every game component type, so scene files can name them.
#pragma once

namespace game {
void RegisterGameTypes();
}
