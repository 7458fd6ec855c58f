#include <gtest/gtest.h>

#include <cfenv>
#include <climits>

#include "ads/zelt_analytics_manager.h"
#include "support/fixture.h"

namespace {

TEST(Analytics, RoundOffGoesToTheNearestMultipleWithHalvesToEven) {
  struct Case {
    int i, roundTo, expected;
  };
  const Case cases[] = {
      {50, 20, 40},    // 2.5 -> 2
      {70, 20, 80},    // 3.5 -> 4
      {30, 20, 40},    // 1.5 -> 2
      {10, 20, 0},     // 0.5 -> 0
      {-50, 20, -40},  // -2.5 -> -2
      {41, 20, 40},   {49, 20, 40}, {51, 20, 60},
      {0, 7, 0},      {7, 0, 0},    {INT_MAX, 1, INT_MAX},  // the float quotient rounds up past the range
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZeltAnalyticsManager::RoundOff(c.i, c.roundTo), c.expected) << c.i << "/" << c.roundTo;
  // Whatever rounding mode the process is in, halves still go to even and
  // the mode is left as it was (the range case is left out: converting
  // INT_MAX to float itself follows the mode).
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const auto& c : cases) {
      if (c.i == INT_MAX) continue;
      EXPECT_EQ(ZeltAnalyticsManager::RoundOff(c.i, c.roundTo), c.expected) << c.i << "/" << c.roundTo;
    }
    EXPECT_EQ(std::fegetround(), mode);
  }
  std::fesetround(FE_TONEAREST);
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
