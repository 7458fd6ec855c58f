/*
 * Matches the stored look name against a list of textures in Awake.
 */
#include "menus/worn_look.h"

#include "menus/selection_manager.h"
#include "platform/runtime/engine.h"

void WornLook::Reflect(engine::TypeBuilder<WornLook>& b) {
  b.Field("material", &WornLook::material).Field("looks", &WornLook::looks);
}

void WornLook::Awake() {
  const std::string chosen = GetEngine().Settings().GetString(SelectionManager::kChosenLookKey);
  if (chosen.empty() || !material) return;
  // The loop runs on after a match, so the last of equal names wins.
  for (const auto& look : looks)
    if (look && look->Name() == chosen) material->mainTexture = look;
}
