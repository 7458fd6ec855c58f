/*
 * Runs the generator each time the space key is released; an empty slot is logged once at start
 * and the key then does nothing.
 */
#include "vehicle/custom_populate_script.h"

#include "platform/core/log.h"
#include "platform/runtime/engine.h"

using namespace engine;

void CustomPopulateScript::Start() {
  if (!populationGen) Log::Info("Your need to fill in Population Gen slot in CustomPopulateScript!");
}

void CustomPopulateScript::Update() {
  if (GetEngine().GetInput().GetKeyUp("space") && populationGen) populationGen->Generate();
}
