// A reference of everything scene data can name: component types with their
// fields (and defaults) and handlers, and asset kinds with their fields.
// Made from the registry itself, so it cannot drift from the code.
#pragma once
#include <string>

namespace engine {

std::string SceneReferenceMarkdown();

}  // namespace engine
