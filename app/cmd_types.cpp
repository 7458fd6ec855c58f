// doctor types: the reference of component types and asset kinds.
#include <cstdio>

#include "app/options.h"
#include "platform/reflect/reference.h"

int RunTypes(const CommandLine&) {
  std::fputs(engine::SceneReferenceMarkdown().c_str(), stdout);
  return 0;
}
