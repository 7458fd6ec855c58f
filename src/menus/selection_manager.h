// The appearance screen: Left and Right flip through the looks of the
// doctor (a texture per material); a locked look hides Next and shows a
// lock overlay with Watch Video, and watching unlocks it.
//
// A look won by a video is a reward: it stays unlocked across runs, kept in
// the settings store under "UnlockedLooks" (the looks' names, comma
// separated). The look the player picks with Next ("ChooseLook") is kept
// under "ChosenLook" and is the one worn: the screen opens on it, and
// leaving the screen any other way (Back) puts it back on the materials,
// so a locked look seen while flipping is never worn. A look is named by
// its textures' names (joined with "+" in multi-material mode).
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
  void OnDisable() override;
  void ButtonPressed(const std::string& buttonName);
  void WatchVideo();
  // Next: the shown look, if unlocked, becomes the one worn.
  void ChooseLook();

  static constexpr const char* kUnlockedLooksKey = "UnlockedLooks";
  static constexpr const char* kChosenLookKey = "ChosenLook";

 private:
  int LookCount() const;
  std::string LookName(int look) const;
  bool IsUnlocked(int look) const;
  void ApplyLook();
  void LockUnlock();
  void ReadStoredLooks();
  int chosenLook_ = 0;
};
