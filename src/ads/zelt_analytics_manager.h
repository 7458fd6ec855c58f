// Analytics hooks. The game reports level progress and a few dialogue
// choices here; in this build the hooks record nothing and send nothing,
// except the button-press line, which is useful in logs.
#pragma once
#include <string>

class ZeltAnalyticsManager {
 public:
  ZeltAnalyticsManager() = delete;

  static void reportLevelStart(int levelNo);
  static void reportLevelComplete(int levelNo, int timeTaken);
  static void reportLevelFail(int levelNo, int timeTaken);
  static void reportTimeAsRobot(float time);
  static void reportTimeAsPlane(float time);
  static void hudButtonPressed(const std::string& buttonName);
  static void ratePopUpShown();
  static void ratePopLaterClicked();
  static void ratePopRateUsClicked();
  static void healthFinishedReviveShown();
  static void reviveUsedFromPop();
  static void reviveUsedFromFail();
  static void reportGeneralEvent(const std::string& generalEventString);
  // `i` to the nearest multiple of `roundTo`, halves to even (single
  // precision, as the analytics buckets were always computed).
  static int RoundOff(int i, int roundTo);
};
