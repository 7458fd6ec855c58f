/*
 * Opens modules by kind and switches the HUD canvas between overlay and camera drawing. Text from
 * scene handlers is parsed to a kind and passed on to EnableModule, which activates the matching
 * root and remembers its ModuleParent.
 */
#include "exams/modules_manager.h"

#include "exams/module_type.h"
#include "foundation/singleton_rules.h"
#include "platform/scene/scene_object.h"

using namespace engine;

Ref<ModulesManager> ModulesManager::instance;

void ModulesManager::Reflect(TypeBuilder<ModulesManager>& b) {
  b.Field("hudCanvas", &ModulesManager::hudCanvas)
      .Field("camera", &ModulesManager::camera)
      .Field("moduleType", &ModulesManager::moduleType)
      .Field("currentModule", &ModulesManager::currentModule)
      .Handler("EnableModule", &ModulesManager::EnableModuleNamed)
      .Handler("SwitchCanvasToOverlay", &ModulesManager::SwitchCanvasToOverlay);
}

void ModulesManager::Awake() { singleton::RegisterIfAbsent(instance, this); }

void ModulesManager::EnableModule(Modules type) {
  SwitchCanvasToScreenSpace();
  bool found = false;
  for (const Ref<SceneObject>& entry : moduleType) {
    SceneObject& root = *entry;
    // Require runs for each entry, even after the match, so every configured root needs a
    // ModuleType.
    ModuleType& kind = root.Require<ModuleType>();
    if (found || kind.type != type) continue;
    found = true;
    root.SetActive(true);
    activeModule = root.GetComponent<ModuleParent>();
  }
}

void ModulesManager::EnableModuleNamed(std::string type) {
  std::optional<Modules> kind = ParseModules(type);
  // Text that is neither a known name nor a number from 0 to 20 ends here, before the canvas or a
  // module has been changed.
  if (!kind) throw MissingReference("\"" + type + "\" is no module kind (a name such as WEIGHT, or 0 to 20)");
  EnableModule(*kind);
}

void ModulesManager::SwitchCanvasToOverlay() { hudCanvas->renderMode = CanvasRenderMode::Overlay; }

void ModulesManager::SwitchCanvasToScreenSpace() {
  Canvas& canvas = *hudCanvas;
  canvas.renderMode = CanvasRenderMode::Camera;
  canvas.worldCamera = camera;
}
