/*
 * Works with two positions: the look on display (currentTextureIndex) and the look worn
 * (chosenLook_). Start restores the unlocks and the worn look from the settings store and displays
 * it; ButtonPressed moves only the display, ChooseLook makes the displayed look the worn one, and
 * OnDisable returns the display to the worn one. Textures reach the materials through ApplyLook
 * alone, which ends by bringing the buttons and the lock overlay in line.
 */
#include "menus/selection_manager.h"

#include "ads/quorvel_ads_helper_class.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

namespace {

// Null when no engine is current; callers then skip the storage and go on with the values in
// memory.
engine::SettingsStore* Store() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->Settings() : nullptr;
}

// Empty pieces are dropped: "a,,b" gives "a" and "b", and an empty list gives no names. After the
// last piece `at` becomes size + 1, which ends the loop.
std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at <= list.size()) {
    size_t comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    if (comma > at) names.push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  return names;
}

}  // namespace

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
      .Handler("WatchVideo", &SelectionManager::WatchVideo)
      .Handler("ChooseLook", &SelectionManager::ChooseLook);
}

void SelectionManager::OnEnable() { LockUnlock(); }

void SelectionManager::Start() {
  // Must be set before ApplyLook, which uses it as its loop bound; left at 0, no material would
  // get its texture in multi-material mode.
  totalMultipleTextures = int(materialsToChange.size());
  ReadStoredLooks();
  // The screen opens on the look being worn.
  currentTextureIndex = chosenLook_;
  // Without looks, ApplyLook would index an empty list, so only the buttons and the overlay are
  // set.
  if (LookCount() > 0) {
    ApplyLook();
  } else {
    LockUnlock();
  }
}

void SelectionManager::OnDisable() {
  // Leaving without choosing: the worn look goes back on.
  if (LookCount() == 0 || currentTextureIndex == chosenLook_) return;
  if (!changeMultipleTextures && !materialToChange) return;  // the screen's assets are going too
  currentTextureIndex = chosenLook_;
  ApplyLook();
}

// Textures "coat" and "hat" give "coat+hat". The name, not the index, goes into the settings
// store, so reordering the looks keeps a player's unlocks, while renaming a texture loses them.
std::string SelectionManager::LookName(int look) const {
  std::string name;
  auto add = [&](const engine::Ref<engine::Texture>& t) {
    if (!name.empty()) name += '+';
    if (t) name += t->Name();
  };
  if (changeMultipleTextures) {
    for (const auto& t : multipleTexturesToChange.at(size_t(look)).texture) add(t);
  } else {
    add(texturesToChange.at(size_t(look)));
  }
  return name;
}

// A look outside the list counts as locked, so callers may pass an index that has no entry.
bool SelectionManager::IsUnlocked(int look) const {
  return look >= 0 && size_t(look) < unlockedCharacters.size() && unlockedCharacters[size_t(look)] == 1;
}

void SelectionManager::ReadStoredLooks() {
  chosenLook_ = 0;
  engine::SettingsStore* store = Store();
  if (!store) return;
  const int looks = LookCount();
  // The list from the scene may be shorter than the looks; it is filled up with locked entries
  // because the loop below writes by look index.
  if (unlockedCharacters.size() < size_t(looks)) unlockedCharacters.resize(size_t(looks), 0);
  for (const std::string& won : SplitNames(store->GetString(kUnlockedLooksKey)))
    for (int i = 0; i < looks; ++i)
      if (LookName(i) == won) unlockedCharacters[size_t(i)] = 1;
  // Read only after the won looks are marked, since a stored choice counts only if that look is
  // unlocked. Otherwise look 0 stays the worn one.
  const std::string chosen = store->GetString(kChosenLookKey);
  for (int i = 0; i < looks; ++i)
    if (IsUnlocked(i) && LookName(i) == chosen) chosenLook_ = i;
}

void SelectionManager::ChooseLook() {
  // The unlock list can be longer than the list of looks, so the second test keeps LookName within
  // range.
  if (!IsUnlocked(currentTextureIndex) || currentTextureIndex >= LookCount()) return;
  chosenLook_ = currentTextureIndex;
  if (engine::SettingsStore* store = Store()) store->SetString(kChosenLookKey, LookName(chosenLook_));
}

int SelectionManager::LookCount() const {
  return int(changeMultipleTextures ? multipleTexturesToChange.size() : texturesToChange.size());
}

// Flipping wraps around: with 4 looks, Left from 0 goes to 3 and Right from 3 goes to 0. Any other
// button name changes nothing.
void SelectionManager::ButtonPressed(const std::string& buttonName) {
  int looks = LookCount();
  if (looks == 0) return;
  if (buttonName == "Left") {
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

// Needs currentTextureIndex to be a valid look and, in multi-material mode, each look to hold at
// least as many textures as there are materials; at() throws otherwise.
void SelectionManager::ApplyLook() {
  size_t look = size_t(currentTextureIndex);
  if (changeMultipleTextures) {
    const Textures& t = multipleTexturesToChange.at(look);
    for (int i = 0; i < totalMultipleTextures; ++i)
      materialsToChange.at(size_t(i))->mainTexture = t.texture.at(size_t(i));
  } else {
    materialToChange->mainTexture = texturesToChange.at(look);
  }
  LockUnlock();
}

void SelectionManager::LockUnlock() {
  bool unlocked = IsUnlocked(currentTextureIndex);
  nextButton->SetActive(unlocked);
  watchVideoButton->SetActive(!unlocked);
  lockedCanvas->SetActive(!unlocked);
}

void SelectionManager::WatchVideo() {
  if (LookCount() == 0) return;
  // With no video ready the method ends here, so the look stays locked and nothing is stored.
  if (!QuorvelAdsHelperClass::IsRewardedAvailable()) {
    noVideoPanel->SetActive(true);
    return;
  }
  QuorvelAdsHelperClass::ShowRewardedVideo();
  // The look opens at once; the unlock does not wait for the video's end.
  // A look the scene data gave no entry counts as locked until now.
  const size_t look = size_t(currentTextureIndex);
  if (unlockedCharacters.size() <= look) unlockedCharacters.resize(look + 1, 0);
  unlockedCharacters[look] = 1;
  if (engine::SettingsStore* store = Store()) {
    std::string won = store->GetString(kUnlockedLooksKey);
    std::string name = LookName(currentTextureIndex);
    std::vector<std::string> names = SplitNames(won);
    // Whole names are compared, so "coat" is not taken for present because "coat+hat" is. A name
    // already listed is not added again.
    if (std::find(names.begin(), names.end(), name) == names.end())
      store->SetString(kUnlockedLooksKey, won.empty() ? name : won + "," + name);
  }
  nextButton->SetActive(true);
  watchVideoButton->SetActive(false);
  lockedCanvas->SetActive(false);
}
