/*
 * Gives typed access to the player's settings. Each getter and setter pair shares one key, and the
 * key strings must stay as they are for stored values to be found again. The int and float pairs
 * go through the small helpers below, the blood group uses the store directly.
 */
#include "foundation/player_prefs_manager.h"

#include "platform/runtime/engine.h"

namespace {

// With no engine there is no store: reads give the defaults and writes
// go nowhere.
engine::SettingsStore* Store() {
  // Looked up on every call and not cached, so no pointer to the settings of an engine that has
  // ended is kept here.
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->Settings() : nullptr;
}

int ReadInt(const char* key, int fallback) {
  auto* s = Store();
  // The fallback serves twice: it is passed to the store, and it is the result when there is no
  // store.
  return s ? s->GetInt(key, fallback) : fallback;
}
float ReadFloat(const char* key, float fallback) {
  auto* s = Store();
  return s ? s->GetFloat(key, fallback) : fallback;
}
void WriteInt(const char* key, int v) {
  if (auto* s = Store()) s->SetInt(key, v);
}
void WriteFloat(const char* key, float v) {
  if (auto* s = Store()) s->SetFloat(key, v);
}

}  // namespace

// The default is 1 here, unlike the 0 of the other counter, RatingCount.
int PlayerPrefsManager::UnlockedLevels() { return ReadInt("UnlockedLevels", 1); }
void PlayerPrefsManager::SetUnlockedLevels(int v) { WriteInt("UnlockedLevels", v); }
float PlayerPrefsManager::Weight() { return ReadFloat("Weight", 0); }
void PlayerPrefsManager::SetWeight(float v) { WriteFloat("Weight", v); }
float PlayerPrefsManager::Height() { return ReadFloat("Height", 0); }
void PlayerPrefsManager::SetHeight(float v) { WriteFloat("Height", v); }
// This default and the 125 of BloodPressureHigh also appear in the patient report when nothing
// else is available.
int PlayerPrefsManager::BloodPressureLow() { return ReadInt("BloodPressureLow", 75); }
void PlayerPrefsManager::SetBloodPressureLow(int v) { WriteInt("BloodPressureLow", v); }
int PlayerPrefsManager::BloodPressureHigh() { return ReadInt("BloodPressureHigh", 125); }
void PlayerPrefsManager::SetBloodPressureHigh(int v) { WriteInt("BloodPressureHigh", v); }
int PlayerPrefsManager::IsMusicOn() { return ReadInt("IsMusicOn", 0); }
void PlayerPrefsManager::SetIsMusicOn(int v) { WriteInt("IsMusicOn", v); }
int PlayerPrefsManager::IsSoundOn() { return ReadInt("IsSoundOn", 0); }
void PlayerPrefsManager::SetIsSoundOn(int v) { WriteInt("IsSoundOn", v); }
int PlayerPrefsManager::RatingCount() { return ReadInt("RatingCount", 0); }
void PlayerPrefsManager::SetRatingCount(int v) { WriteInt("RatingCount", v); }

std::string PlayerPrefsManager::BloodGroup() {
  // There is no string helper, so the check for a missing store is made here, with "A" as the
  // result.
  auto* s = Store();
  return s ? s->GetString("BloodGroup", "A") : "A";
}
void PlayerPrefsManager::SetBloodGroup(const std::string& v) {
  if (auto* s = Store()) s->SetString("BloodGroup", v);
}

void PlayerPrefsManager::DeleteAll() {
  // Handed to the store as a whole, not key by key, so new settings need no entry here.
  if (auto* s = Store()) s->DeleteAll();
}
