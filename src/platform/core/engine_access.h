// Narrow hook so low-level modules can reach the running engine's log
// without including the engine.
#pragma once

namespace engine {
class Log;
Log* CurrentEngineLog();
}  // namespace engine
