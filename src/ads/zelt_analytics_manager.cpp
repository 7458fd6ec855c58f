#include "ads/zelt_analytics_manager.h"

#include <climits>
#include <cmath>

#include "platform/core/log.h"

void ZeltAnalyticsManager::reportLevelStart(int) {}
void ZeltAnalyticsManager::reportLevelComplete(int, int) {}
void ZeltAnalyticsManager::reportLevelFail(int, int) {}
void ZeltAnalyticsManager::reportTimeAsRobot(float) {}
void ZeltAnalyticsManager::reportTimeAsPlane(float) {}
void ZeltAnalyticsManager::hudButtonPressed(const std::string& buttonName) {
  engine::Log::Info(buttonName + "Press Reported");
}
void ZeltAnalyticsManager::ratePopUpShown() {}
void ZeltAnalyticsManager::ratePopLaterClicked() {}
void ZeltAnalyticsManager::ratePopRateUsClicked() {}
void ZeltAnalyticsManager::healthFinishedReviveShown() {}
void ZeltAnalyticsManager::reviveUsedFromPop() {}
void ZeltAnalyticsManager::reviveUsedFromFail() {}
void ZeltAnalyticsManager::reportGeneralEvent(const std::string&) {}

int ZeltAnalyticsManager::RoundOff(int i, int roundTo) {
  // A zero bucket has no multiples: answer 0 rather than divide by zero.
  if (roundTo == 0) return 0;
  float q = float(i) / float(roundTo);
  // Halves go to the even neighbour, worked out here rather than by the
  // process's rounding mode, which belongs to everyone else too.
  float low = std::floor(q), frac = q - low;
  float r = frac > 0.5f ? low + 1 : frac < 0.5f ? low : (std::fmod(low, 2.0f) == 0 ? low : low + 1);
  double result = double(r) * double(roundTo);
  // Results beyond the integer range saturate instead of wrapping.
  if (result > double(INT_MAX)) return INT_MAX;
  if (result < double(INT_MIN)) return INT_MIN;
  return int(result);
}
