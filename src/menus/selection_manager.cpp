/*
 * Flips through a ring of looks by writing textures straight into materials, and shows either Next
 * or the lock overlay for the current one. ButtonPressed moves currentTextureIndex, ApplyLook puts
 * that look on, and LockUnlock then matches the buttons to it. The same index selects the entry in
 * unlockedCharacters, so that list must follow the order of the looks. WatchVideo changes the
 * entry of the look on display.
 */
#include "menus/selection_manager.h"

#include "ads/quorvel_ads_helper_class.h"
#include "platform/core/log.h"

void SelectionManager::Textures::Reflect(engine::StructBuilder<Textures>& b) { b.Field("texture", &Textures::texture); }

void SelectionManager::Reflect(engine::TypeBuilder<SelectionManager>& b) {
  b.Field("changeMultipleTextures", &SelectionManager::changeMultipleTextures)
      .Field("materialToChange", &SelectionManager::materialToChange)
      .Field("texturesToChange", &SelectionManager::texturesToChange)
      .Field("materialsToChange", &SelectionManager::materialsToChange)
      .Field("multipleTexturesToChange", &SelectionManager::multipleTexturesToChange)
      .Field("unlockedCharacters", &SelectionManager::unlockedCharacters)
      .Field("nextButton", &SelectionManager::nextButton)
      .Field("watchVideoButton", &SelectionManager::watchVideoButton)
      .Field("lockedCanvas", &SelectionManager::lockedCanvas)
      .Field("noVideoPanel", &SelectionManager::noVideoPanel)
      .Field("currentTextureIndex", &SelectionManager::currentTextureIndex)
      .Handler("ButtonPressed", &SelectionManager::ButtonPressed)
      .Handler("WatchVideo", &SelectionManager::WatchVideo);
}

void SelectionManager::OnEnable() { LockUnlock(); }

// The index starts at 0 whatever value the field held, so the buttons are worked out again in case
// OnEnable used another index. No texture is written here; the materials keep what they have until
// the first Left or Right.
void SelectionManager::Start() {
  currentTextureIndex = 0;
  totalMultipleTextures = int(materialsToChange.size());
  LockUnlock();
}

int SelectionManager::LookCount() const {
  return int(changeMultipleTextures ? multipleTexturesToChange.size() : texturesToChange.size());
}

void SelectionManager::ButtonPressed(const std::string& buttonName) {
  int looks = LookCount();
  // With no looks, Left would set the index to -1.
  if (looks == 0) return;
  if (buttonName == "Left") {
    // Both directions wrap around. With three looks, Left at 0 goes to 2, and Right at 2 goes to 0
    // because 2 + 1 reaches the count.
    if (currentTextureIndex <= 0) {
      engine::Log::Info(std::to_string(materialsToChange.size()));
      currentTextureIndex = looks - 1;
    } else {
      --currentTextureIndex;
    }
  } else if (buttonName == "Right") {
    currentTextureIndex = currentTextureIndex + 1 >= looks ? 0 : currentTextureIndex + 1;
  } else {
    return;
  }
  ApplyLook();
}

void SelectionManager::ApplyLook() {
  size_t look = size_t(currentTextureIndex);
  if (changeMultipleTextures) {
    const Textures& t = multipleTexturesToChange.at(look);
    // Each look needs at least as many textures as there were materials at Start; a shorter list
    // makes at() throw.
    for (int i = 0; i < totalMultipleTextures; ++i)
      materialsToChange.at(size_t(i))->mainTexture = t.texture.at(size_t(i));
  } else {
    materialToChange->mainTexture = texturesToChange.at(look);
  }
  LockUnlock();
}

void SelectionManager::LockUnlock() {
  size_t look = size_t(currentTextureIndex);
  // A look beyond the end of the list counts as locked, so a short list is allowed here.
  bool unlocked = look < unlockedCharacters.size() && unlockedCharacters[look] == 1;
  nextButton->SetActive(unlocked);
  watchVideoButton->SetActive(!unlocked);
  lockedCanvas->SetActive(!unlocked);
}

void SelectionManager::WatchVideo() {
  // With no video on offer the lock stays as it is and only the notice panel appears.
  if (!QuorvelAdsHelperClass::IsRewardedAvailable()) {
    noVideoPanel->SetActive(true);
    return;
  }
  QuorvelAdsHelperClass::ShowRewardedVideo();
  // The look opens at once; the unlock does not wait for the video's end.
  unlockedCharacters.at(size_t(currentTextureIndex)) = 1;
  nextButton->SetActive(true);
  watchVideoButton->SetActive(false);
  lockedCanvas->SetActive(false);
}
