// The 3D game's record in the settings store: one typed value per key,
// with the value a never-written key reads as. Nothing is cached: every
// getter reads the store and every setter writes it at once, so a value
// written in one scene is what the next scene reads.
#pragma once
#include <string>

class PlayerPrefsManager {
 public:
  PlayerPrefsManager() = delete;

  // How many 3D levels can be chosen, counted from the first (1 on a
  // fresh install).
  static int UnlockedLevels();
  static void SetUnlockedLevels(int v);
  static float Weight();
  static void SetWeight(float v);
  static float Height();
  static void SetHeight(float v);
  static int BloodPressureLow();
  static void SetBloodPressureLow(int v);
  static int BloodPressureHigh();
  static void SetBloodPressureHigh(int v);
  static std::string BloodGroup();
  static void SetBloodGroup(const std::string& v);
  static int IsMusicOn();
  static void SetIsMusicOn(int v);
  static int IsSoundOn();
  static void SetIsSoundOn(int v);
  // 0 until the player has opened the rating link, then 1.
  static int RatingCount();
  static void SetRatingCount(int v);

  // Erases the whole store: this record and the clinic's keys alike.
  static void DeleteAll();
};
