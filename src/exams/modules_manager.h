// Opens an examination module by its kind: the first configured module
// root of that kind is switched on, and the HUD canvas is drawn by the
// module camera until a module panel closes.
#pragma once
#include <string>
#include <vector>

#include "exams/module_parent.h"
#include "exams/modules.h"
#include "platform/reflect/builder.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

class ModulesManager : public engine::Component {
  ENGINE_COMPONENT(ModulesManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ModulesManager>& b);

  static engine::Ref<ModulesManager> instance;

  engine::Ref<engine::Canvas> hudCanvas;
  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<engine::SceneObject>> moduleType;  // module roots, searched in order
  engine::Ref<ModuleParent> activeModule;
  Modules currentModule = Modules::NONE;

  void Awake() override;

  void EnableModule(Modules type);
  // The scene data's form: a kind by name ("WEIGHT") or number ("3").
  void EnableModuleNamed(std::string type);
  void SwitchCanvasToOverlay();

 private:
  void SwitchCanvasToScreenSpace();
};
