// The emergency's heart meter in the gameplay scene: the countdown, the
// failure reported once, and what is switched off after it; and the
// defibrillation nurse's flag pulse and hand targets.
#include <gtest/gtest.h>

#include <cmath>

#include "exam_fixture.h"
#include "exams/defib_nurse_ik_setter.h"
#include "exams/defib_nusrse_animator.h"
#include "exams/emergency.h"
#include "levels/levels_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

using namespace engine;

namespace {

// Puts an emergency module into the gameplay scene and steps its heart meter frame by frame.
// LoadEmergency must come first, since the accessors look their objects up by path on each call.
// The tests start the countdown on the meter and read the outcome elsewhere: the fill from the
// heart image, a failure from how often the /Canvas/Failed sound has played.
struct Emergency : levels_test::Gameplay {
  static constexpr float kDt = 0.01f;
  // The module root /Em with its panel and the meter; `fields` adds fields
  // of the component (after a comma).
  void LoadEmergency(bool rootActive = true, const std::string& fields = "") {
    using levels_test::Ui;
    LoadGameplay("", "",
                 R"({"name": "Em", "active": )" + std::string(rootActive ? "true" : "false") +
                     R"(, "components": [], "children": [)" +
                     Ui("Panel", "", true,
                        Ui("Meter", R"({"type": "emergency", "heart": "/Em/Panel/Beat/Heart",
                            "Esound": "/Siren", "car": "/Car")" +
                                        fields + "}") +
                            ", " +
                            Ui("Beat", R"({"type": "Animator"})", true,
                               Ui("Heart", R"({"type": "Image", "imageType": "filled", "fillAmount": 1})"))) +
                     R"(]}, {"name": "Siren", "components": [{"type": "AudioSource", "clip": "Chime", "loop": true}]},
                        {"name": "Car"})");
    E().GetTime().SetTimeScale(1);  // the start objective has been confirmed
  }
  emergency& Meter() { return At("/Em/Panel/Meter").Require<emergency>(); }
  float Fill() { return At("/Em/Panel/Beat/Heart").Require<Image>().fillAmount; }
  uint64_t Failures() { return At("/Canvas/Failed").Require<AudioSource>().PlayCount(); }
  // Rounds because a plain cast could turn a quotient just under 17 into 16 frames, and at the
  // default rate one frame is worth 0.05 of the meter.
  void Run(float seconds) { Frames(int(std::lround(seconds / kDt)), kDt); }
};

// At rate 5, 17 frames of 0.01 s take 0.85 and leave 0.15. The limit of 0.1 falls on the 18th
// frame, where float rounding may decide, so the checks stand one frame either side of it.
TEST_F(Emergency, AtTheDefaultRateAFullMeterFailsAfterPointOneEightSeconds) {
  LoadEmergency();
  EXPECT_FLOAT_EQ(Meter().decelrationRate, 5);
  Meter().StartDeceleration(true);
  Run(0.17f);
  EXPECT_NEAR(Fill(), 0.15f, 1e-3);
  EXPECT_EQ(Failures(), 0u);
  Run(0.02f);
  EXPECT_LT(Fill(), 0.1f);
  EXPECT_EQ(Failures(), 1u);
  EXPECT_FALSE(Meter().startDeceleration);
  EXPECT_FALSE(At("/Em/Panel/Beat").Require<Animator>().Enabled());
  EXPECT_TRUE(Shown("/Canvas/Failed"));
}

// The press refills the heart, yet nothing drains it again. Time has to run for that to mean
// anything, and the 1.5 s used here stay below the three seconds after which the panel goes off.
TEST_F(Emergency, TheFailureIsReportedOnceAndALaterPressDoesNotRestartTheCountdown) {
  LoadEmergency();
  Meter().StartDeceleration(true);
  Run(0.3f);
  ASSERT_EQ(Failures(), 1u);
  E().GetTime().SetTimeScale(1);  // as if the failed panel's buttons had let time run again
  Run(0.5f);
  Meter().ButtonPress();
  EXPECT_EQ(Fill(), 1);
  Run(1);
  EXPECT_EQ(Fill(), 1);
  EXPECT_FALSE(Meter().startDeceleration);
  EXPECT_EQ(Failures(), 1u);
}

// Ten seconds of frames at scale 0 leave the panel up, so the wait counts game time; 2.9 s and
// then 0.2 s more bracket its end.
TEST_F(Emergency, ThreeGameSecondsAfterTheFailureThePanelTheVehicleAndTheSoundGoOff) {
  LoadEmergency();
  Meter().StartDeceleration(true);
  Run(0.2f);
  ASSERT_EQ(Failures(), 1u);
  EXPECT_FLOAT_EQ(Scale(), 0);  // the failure path stops time
  Run(10);
  EXPECT_TRUE(Shown("/Em/Panel"));
  E().GetTime().SetTimeScale(1);
  Run(2.9f);
  EXPECT_TRUE(Shown("/Em/Panel"));
  EXPECT_TRUE(Shown("/Car"));
  Run(0.2f);
  EXPECT_FALSE(Shown("/Em/Panel"));
  EXPECT_FALSE(Shown("/Car"));
  EXPECT_FALSE(At("/Siren").Require<AudioSource>().IsPlaying());
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// At rate 0.5 each round drains 0.75 and the press fills the meter again. Without presses it would
// reach 0.1 after 1.8 s, well inside the loop's 7.5 s.
TEST_F(Emergency, PressingKeepsThePatientAliveAndStoppingTheCountdownHoldsTheMeter) {
  LoadEmergency(true, R"(, "decelrationRate": 0.5)");
  Meter().StartDeceleration(true);
  for (int i = 0; i < 5; ++i) {
    Run(1.5f);
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    Meter().ButtonPress();
  }
  Meter().StartDeceleration(false);
  Run(5);
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(Failures(), 0u);
}

// A request made while /Em is inactive must not take effect on opening. One second is over five
// times what a full meter lasts, so a late start would show as a failure.
TEST_F(Emergency, StartingAnInactiveModuleIsIgnoredAndOpeningItStartsNothing) {
  LoadEmergency(false);
  At("/Em/Panel/Meter").Require<emergency>().StartDeceleration(true);
  At("/Em").SetActive(true);
  Run(1);
  EXPECT_FALSE(Meter().startDeceleration);
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(Failures(), 0u);
}

struct Nurse : exam_test::ExamTest {
  void LoadNurse() {
    using exam_test::Ui;
    Load(Ui("Nurse", R"({"type": "Animator", "controller": "ExamsNurse"}, {"type": "DefibNusrseAnimator"},
                        {"type": "DefibNurseIKSetter", "leftHandPosition": "/Left", "rightHandPostiion": "/Right"})"),
         "",
         R"({"name": "Left", "position": [-1, 2, 3], "rotation": [0, 90, 0]},
            {"name": "Right", "position": [4, 5, 6], "rotation": [0, 0, 45]})");
  }
  Animator& A() { return Get<Animator>("/Canvas/Root/Panel/Nurse"); }
  DefibNusrseAnimator& N() { return Get<DefibNusrseAnimator>("/Canvas/Root/Panel/Nurse"); }
};

// The clearings are due at 0.10 s and, for the call made at 0.06 s, at 0.16 s. The second call
// therefore does not lengthen the pulse.
TEST_F(Nurse, TheFlagIsRaisedForATenthOfASecondCountedFromTheFirstOfTwoCalls) {
  LoadNurse();
  N().CanDefib(true);
  EXPECT_TRUE(A().GetBool("canDefib"));
  Frames(3, 0.02f);  // 0.06 s
  N().CanDefib(true);
  Frames(1, 0.02f);  // 0.08 s
  EXPECT_TRUE(A().GetBool("canDefib"));
  Frames(2, 0.02f);  // 0.12 s: the first clearing call has run
  EXPECT_FALSE(A().GetBool("canDefib"));
  Frames(5, 0.02f);
  EXPECT_FALSE(A().GetBool("canDefib"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Nurse, FalseClearsAtOnceAndTheClearingWaitsAtTimeScaleZero) {
  LoadNurse();
  N().CanDefib(false);
  EXPECT_FALSE(A().GetBool("canDefib"));
  E().GetTime().SetTimeScale(0);
  N().CanDefib(true);
  Frames(20, 0.02f);
  EXPECT_TRUE(A().GetBool("canDefib"));
  E().GetTime().SetTimeScale(1);
  Frames(6, 0.02f);
  EXPECT_FALSE(A().GetBool("canDefib"));
}

// The right target moves after the first frame, so a setter that read its targets only once would
// fail here.
TEST_F(Nurse, TheHandsAreHeldAtTheirTargetsInEveryPass) {
  LoadNurse();
  Frames(1, 0.02f);
  At("/Right").GetTransform().SetPosition({7, 8, 9});
  Frames(1, 0.02f);
  struct Case {
    AvatarIKGoal goal;
    const char* target;
  };
  for (Case c : {Case{AvatarIKGoal::LeftHand, "/Left"}, Case{AvatarIKGoal::RightHand, "/Right"}}) {
    const IkGoal& g = A().GetIKGoal(c.goal);
    Transform& t = At(c.target).GetTransform();
    EXPECT_EQ(g.position, t.Position()) << c.target;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(Quat::Dot(g.rotation, t.Rotation())), 1, 1e-4) << c.target;
    EXPECT_FLOAT_EQ(g.positionWeight, 1) << c.target;
    EXPECT_FLOAT_EQ(g.rotationWeight, 1) << c.target;
  }
  EXPECT_EQ(A().GetIKGoal(AvatarIKGoal::LeftFoot).positionWeight, 0);
}

}  // namespace
