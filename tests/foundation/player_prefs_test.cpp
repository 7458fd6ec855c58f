/*
 * Checks the typed accessors for the saved player values against the engine's settings store.
 * Values are written through the setters, then read back through the getters or directly from the
 * store under their key names. One helper holds the expected defaults, shared by the untouched
 * store and the erased one.
 */
#include <gtest/gtest.h>

#include "foundation/player_prefs_manager.h"
#include "support/fixture.h"

namespace {

struct Prefs : testing_support::EngineTest {};

void ExpectDefaults() {
  EXPECT_EQ(PlayerPrefsManager::UnlockedLevels(), 1);
  EXPECT_EQ(PlayerPrefsManager::RatingCount(), 0);
  EXPECT_EQ(PlayerPrefsManager::BloodPressureHigh(), 125);
  EXPECT_EQ(PlayerPrefsManager::BloodPressureLow(), 75);
  EXPECT_EQ(PlayerPrefsManager::BloodGroup(), "A");
  EXPECT_EQ(PlayerPrefsManager::Weight(), 0.0f);
  EXPECT_EQ(PlayerPrefsManager::Height(), 0.0f);
  EXPECT_EQ(PlayerPrefsManager::IsMusicOn(), 0);
  EXPECT_EQ(PlayerPrefsManager::IsSoundOn(), 0);
}

TEST_F(Prefs, AFreshInstallReadsTheDefaults) { ExpectDefaults(); }

TEST_F(Prefs, EachValueGoesUnderItsOwnKeyAndReadsBackAtOnce) {
  PlayerPrefsManager::SetUnlockedLevels(4);
  PlayerPrefsManager::SetRatingCount(1);
  PlayerPrefsManager::SetBloodPressureHigh(130);
  PlayerPrefsManager::SetBloodPressureLow(80);
  PlayerPrefsManager::SetBloodGroup("B");
  PlayerPrefsManager::SetWeight(21.5f);
  PlayerPrefsManager::SetHeight(1.1f);
  // Reading the store directly pins the key names; a getter and setter sharing a wrong key would
  // still agree with each other.
  auto& s = E().Settings();
  EXPECT_EQ(s.GetInt("UnlockedLevels"), 4);
  EXPECT_EQ(s.GetInt("RatingCount"), 1);
  EXPECT_EQ(s.GetInt("BloodPressureHigh"), 130);
  EXPECT_EQ(s.GetInt("BloodPressureLow"), 80);
  EXPECT_EQ(s.GetString("BloodGroup"), "B");
  EXPECT_FLOAT_EQ(s.GetFloat("Weight"), 21.5f);
  EXPECT_FLOAT_EQ(s.GetFloat("Height"), 1.1f);
  EXPECT_EQ(PlayerPrefsManager::UnlockedLevels(), 4);
}

TEST_F(Prefs, ErasingTheStoreBringsEveryDefaultBackAndTakesTheClinicsKeysToo) {
  PlayerPrefsManager::SetUnlockedLevels(7);
  PlayerPrefsManager::SetBloodGroup("O");
  // This key is written past the manager, to show that erasing clears the whole store and not just
  // the manager's own keys.
  E().Settings().SetInt("Level", 3);
  PlayerPrefsManager::DeleteAll();
  ExpectDefaults();
  EXPECT_FALSE(E().Settings().HasKey("Level"));
}

TEST_F(Prefs, AValueWrittenInOneSceneIsReadInTheNextWithoutASave) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "One", "objects": []})"));
  PlayerPrefsManager::SetUnlockedLevels(3);
  ASSERT_TRUE(LoadSceneText(R"({"name": "Two", "objects": []})"));
  EXPECT_EQ(PlayerPrefsManager::UnlockedLevels(), 3);
}

}  // namespace
