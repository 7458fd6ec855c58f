#include <gtest/gtest.h>

#include <climits>

#include "ads/zelt_analytics_manager.h"
#include "support/fixture.h"

namespace {

TEST(Analytics, RoundOffGoesToTheNearestMultipleWithHalvesToEven) {
  struct Case {
    int i, roundTo, expected;
  };
  const Case cases[] = {
      {50, 20, 40},   // 2.5 -> 2
      {70, 20, 80},   // 3.5 -> 4
      {30, 20, 40},   // 1.5 -> 2
      {10, 20, 0},    // 0.5 -> 0
      {-50, 20, -40}, // -2.5 -> -2
      {41, 20, 40},   {49, 20, 40},  {51, 20, 60},  {0, 7, 0}, {7, 0, 0},
      {INT_MAX, 1, INT_MAX},  // the float quotient rounds up past the range
  };
  for (const auto& c : cases) EXPECT_EQ(ZeltAnalyticsManager::RoundOff(c.i, c.roundTo), c.expected) << c.i << "/" << c.roundTo;
}

struct Hooks : testing_support::EngineTest {};

TEST_F(Hooks, ButtonPressLogsTheNameWithNoBlankAndTheOtherHooksDoNothing) {
  ZeltAnalyticsManager::hudButtonPressed("Pause");
  ZeltAnalyticsManager::reportGeneralEvent("");
  ZeltAnalyticsManager::reportLevelComplete(3, -1);
  ZeltAnalyticsManager::ratePopUpShown();
  EXPECT_EQ(E().GetLog().LineCount(), 1u);
  EXPECT_EQ(E().GetLog().Lines()[0].text, "PausePress Reported");
}

}  // namespace
