// The blood pressure gauge: pumping, sinking, the measuring threshold and
// the closing of the module.
#include <gtest/gtest.h>

#include "exam_fixture.h"
#include "exams/bloodpresure.h"
#include "platform/anim/animator.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"

using namespace engine;
using exam_test::Ui;

namespace {

struct Pressure : exam_test::ExamTest {
  void LoadGauge(float barY) {
    Load(Ui("Gauge", R"({"type": "bloodpresure", "RedBar": "/Canvas/Bar", "Hand": "/Canvas/Hand",
              "Notification_Txt": "/Canvas/Label", "fade": "/Canvas/Fade"})"),
         Ui("Bar", "", R"("scale": [1, )" + std::to_string(barY) + R"(, 1],)") + ", " + Ui("Hand") + ", " +
             Ui("Label", R"({"type": "Text"}, {"type": "Animator", "enabled": false})") + ", " +
             Ui("Fade", "", R"("active": false,)"));
  }
  bloodpresure& Gauge() { return Get<bloodpresure>("/Canvas/Root/Panel/Gauge"); }
  float Bar() { return At("/Canvas/Bar").GetTransform().LocalScale().y; }
  std::string Result() { return Get<Text>("/Canvas/Label").text; }
};

TEST_F(Pressure, AReleaseMeasuresOnlyAboveTheThreshold) {
  struct Case {
    float start;
    bool press;  // pump (and let the tween finish) before the release
    float afterPump;
    float afterRelease;
    bool measures;
  };
  const Case cases[] = {
      {6.4f, false, 6.4f, 6.1f, false},  // exactly at the threshold: sinks by 0.3, hint back
      {6.0f, true, 6.5f, 6.0f, true},    // a pump lifts it over: sinks by one step and measures
      {9.5f, true, 9.5f, 9.0f, true},    // at the top a press pumps no more; 9.5 measures
      {9.4f, true, 9.9f, 9.4f, true},    // just below the top one more pump fits
      {2.0f, true, 2.5f, 2.2f, false},
  };
  for (const Case& c : cases) {
    Restart();
    LoadGauge(c.start);
    if (c.press) {
      Gauge().DownState();
      EXPECT_FALSE(Active("/Canvas/Hand")) << c.start;
      Seconds(1.2f);
    }
    EXPECT_NEAR(Bar(), c.afterPump, 1e-4) << c.start;
    Gauge().UpState();
    Seconds(1.2f);
    EXPECT_NEAR(Bar(), c.afterRelease, 1e-4) << c.start;
    EXPECT_EQ(Active("/Canvas/Hand"), !c.measures) << c.start;
    Seconds(1);  // 2.2 s after the release
    EXPECT_EQ(Result() == " H : 135 L : 91", c.measures) << c.start;
    EXPECT_EQ(LogCount("Blood Presuer Messured"), c.measures ? 1u : 0u) << c.start;
    Seconds(4);
    EXPECT_EQ(Active("/Canvas/Root"), !c.measures) << c.start;
    EXPECT_EQ(Active("/Canvas/Fade"), c.measures) << c.start;
    EXPECT_EQ(Errors(), 0u) << LastError();
  }
}

TEST_F(Pressure, TheResultShowsTwoSecondsAfterTheReleaseAndTheModuleClosesFourLater) {
  LoadGauge(8);
  Gauge().UpState();
  Seconds(1.9f);
  EXPECT_EQ(Result(), "");
  Seconds(0.2f);
  EXPECT_EQ(Result(), " H : 135 L : 91");
  Animator& label = Get<Animator>("/Canvas/Label");
  EXPECT_TRUE(label.Enabled());
  EXPECT_FLOAT_EQ(label.speed, 0.4f);
  Seconds(3.8f);
  EXPECT_TRUE(Active("/Canvas/Root"));
  EXPECT_FALSE(Active("/Canvas/Fade"));
  Seconds(0.2f);
  EXPECT_FALSE(Active("/Canvas/Root"));
  EXPECT_TRUE(Active("/Canvas/Fade"));
}

TEST_F(Pressure, QuickTapsPumpAFullStepEachAndAddUp) {
  struct Case {
    float start;
    int taps;       // press, two frames, release
    float gap;      // seconds from one tap's release to the next press
    float settled;  // the bar once it has come to rest (no measuring)
    bool measures;
  };
  const Case cases[] = {
      {2.0f, 1, 0, 2.2f, false},  // one tap: a step up, the release's small leak off
      {2.0f, 3, 1.2f, 2.6f, false},
      {6.0f, 1, 0, 0, true},     // a tap that tops the threshold measures, as a squeeze does
      {5.4f, 6, 0.3f, 0, true},  // quick taps, before the bar has settled, still add up
  };
  for (const Case& c : cases) {
    Restart();
    LoadGauge(c.start);
    for (int i = 0; i < c.taps; ++i) {
      Gauge().DownState();
      Steps(2);  // the step has barely begun to rise
      Gauge().UpState();
      Seconds(c.gap);
    }
    Seconds(2.2f);
    EXPECT_EQ(LogCount("Blood Presuer Messured") > 0, c.measures) << c.start << " " << c.taps;
    if (!c.measures) {
      EXPECT_NEAR(Bar(), c.settled, 1e-3) << c.start << " " << c.taps;
    }
  }
}

TEST_F(Pressure, ASecondMeasuringReleaseRunsAlongsideAndTheFirstToEndCloses) {
  LoadGauge(9);
  Gauge().UpState();
  Seconds(1);
  Gauge().UpState();  // the bar is still above the threshold
  Seconds(2.1f);
  EXPECT_EQ(LogCount("Blood Presuer Messured"), 2u);
  Seconds(3);  // 6.1 s after the first release
  EXPECT_FALSE(Active("/Canvas/Root"));
  EXPECT_TRUE(Active("/Canvas/Fade"));
  At("/Canvas/Fade").SetActive(false);
  Seconds(2);  // the second one ended with the root
  EXPECT_FALSE(Active("/Canvas/Fade"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Pressure, NothingMovesOrWaitsAtTimeScaleZero) {
  LoadGauge(8);
  Gauge().DownState();
  E().GetTime().SetTimeScale(0);
  Seconds(10);
  EXPECT_FLOAT_EQ(Bar(), 8);
  Gauge().UpState();
  Seconds(10);
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(Active("/Canvas/Root"));
  E().GetTime().SetTimeScale(1);
  Seconds(6.5f);
  EXPECT_FALSE(Active("/Canvas/Root"));
}

}  // namespace
