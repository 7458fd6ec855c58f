// The appearance screen: Left and Right flip through the looks of the
// doctor (a texture per material); a locked look hides Next and shows a
// lock overlay with Watch Video, and watching unlocks it for as long as
// this screen lives.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

class SelectionManager : public engine::Component {
  ENGINE_COMPONENT(SelectionManager, engine::Component)
 public:
  // One look in multi-material mode: a texture per material, in order.
  struct Textures {
    static constexpr const char* kStructName = "SelectionManager.Textures";
    static void Reflect(engine::StructBuilder<Textures>& b);
    std::vector<engine::Ref<engine::Texture>> texture;
  };

  static void Reflect(engine::TypeBuilder<SelectionManager>& b);

  bool changeMultipleTextures = false;
  engine::Ref<engine::Material> materialToChange;
  std::vector<engine::Ref<engine::Texture>> texturesToChange;
  std::vector<engine::Ref<engine::Material>> materialsToChange;
  std::vector<Textures> multipleTexturesToChange;
  std::vector<int> unlockedCharacters;  // per look: 1 unlocked, anything else locked
  engine::Ref<engine::SceneObject> nextButton;
  engine::Ref<engine::SceneObject> watchVideoButton;
  engine::Ref<engine::SceneObject> lockedCanvas;
  engine::Ref<engine::SceneObject> noVideoPanel;

  int currentTextureIndex = 0;
  int totalMultipleTextures = 0;

  void OnEnable() override;
  void Start() override;
  void ButtonPressed(const std::string& buttonName);
  void WatchVideo();

 private:
  int LookCount() const;
  void ApplyLook();
  void LockUnlock();
};
