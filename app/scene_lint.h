// What `doctor check` finds in a scene that loads but would go wrong in
// play: a component without what it declares it cannot work without, a
// scene name that is not in the build list, an event that calls back into
// the handler that fires it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/diagnostic.h"

namespace engine {
class Scene;
struct BuildEntry;
}  // namespace engine

struct LintFindings {
  std::vector<engine::Diagnostic> errors;    // fail the check
  std::vector<engine::Diagnostic> warnings;  // reported only
};

// `build` empty: scene names are not checked.
void LintScene(const engine::Scene& scene, const std::vector<engine::BuildEntry>& build, const std::string& file,
               LintFindings& out);
