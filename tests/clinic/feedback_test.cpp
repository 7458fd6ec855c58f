// The patient's face and the step cheer: a wince while a hurting instrument
// is in the mouth or the injection goes in, a beam after a step, and one
// cheer for each step seen done.
#include <gtest/gtest.h>

#include "clinic/patient_face.h"
#include "clinic/step_cheer.h"
#include "game/register.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct Feedback : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
  // Builds the JSON of one object with a RectTransform. The text in `more` is added as further
  // components, and `keys` goes in front of the position, so it has to end with a comma, as the
  // injection's "active" key does.
  static std::string Obj(const std::string& name, float x, float y, float w, float h, const std::string& more = "",
                         const std::string& keys = "") {
    return R"({"name": ")" + name + R"(", )" + keys + R"("position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0], "components": [{"type": "RectTransform", "size": [)" + std::to_string(w) +
           ", " + std::to_string(h) + "]}" + (more.empty() ? "" : ", " + more) + "]}";
  }
  void LoadFace() {
    // The mouth is 600 by 300 around the centre, so it covers x from -300 to 300 and y from -150
    // to 150. The drill's resting place at (-470, -250) lies outside, and the (-200, 0) used later
    // lies inside.
    ASSERT_TRUE(LoadSceneText(R"({"name": "Face", "objects": [{"name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                              Obj("Mouth", 0, 0, 600, 300) + ", " + Obj("Drill", -470, -250, 64, 160) + ", " +
                              Obj("Injection", 0, 150, 50, 170, "", R"("active": false, )") + ", " +
                              Obj("Calm", 0, 200, 10, 10) + ", " + Obj("Wince", 0, 200, 10, 10) + ", " +
                              Obj("Beam", 0, 200, 10, 10) + ", " + Obj("Face", 0, 0, 10, 10, R"({"type": "PatientFace",
          "calm": "/Canvas/Calm", "wince": "/Canvas/Wince", "beam": "/Canvas/Beam", "mouthArea": "/Canvas/Mouth",
          "hurtingTools": ["/Canvas/Drill"], "hurtingWhileActive": ["/Canvas/Injection"], "beamSeconds": 2})") +
                              "]}]}"));
    Frames(1);
  }
  // Joins the names of the active faces, so two shown at once give "Calm+Wince" and fail a
  // comparison with a single name.
  std::string Shown() {
    std::string s;
    for (const char* n : {"Calm", "Wince", "Beam"})
      if (At(std::string("/Canvas/") + n).ActiveSelf()) s += (s.empty() ? "" : "+") + std::string(n);
    return s;
  }
  // Takes offsets from the canvas centre and adds the centre's world position: (-200, 0) becomes
  // (440, 360).
  void MoveDrill(float x, float y) { At("/Canvas/Drill").GetTransform().SetPosition({640 + x, 360 + y, 0}); }
};

TEST_F(Feedback, TheFaceWincesWhileAHurtingInstrumentIsInTheMouth) {
  LoadFace();
  EXPECT_EQ(Shown(), "Calm") << "the drill at rest, outside the mouth";
  MoveDrill(-200, 0);
  Frames(1);
  EXPECT_EQ(Shown(), "Wince");
  MoveDrill(-470, -250);  // let go: it jumps back
  Frames(1);
  EXPECT_EQ(Shown(), "Calm");
  // Being active is enough for this one, as it is listed under hurtingWhileActive. The drill is
  // back at rest and cannot be the cause of the wince.
  At("/Canvas/Injection").SetActive(true);
  Frames(1);
  EXPECT_EQ(Shown(), "Wince") << "while the injection goes in";
  At("/Canvas/Injection").SetActive(false);
  Frames(1);
  EXPECT_EQ(Shown(), "Calm");
}

TEST_F(Feedback, TheFaceBeamsForAWhileAfterAStepAndWincesAtOnceWhenHurt) {
  LoadFace();
  At("/Canvas/Face").Require<PatientFace>().Beam();
  EXPECT_EQ(Shown(), "Beam");
  // About half of the 2 s beam, so the wince that follows interrupts it midway.
  Frames(60);
  MoveDrill(0, 0);
  Frames(1);
  EXPECT_EQ(Shown(), "Wince") << "the drill in the mouth, a second into the smile";
  MoveDrill(-470, -250);
  Frames(1);
  EXPECT_EQ(Shown(), "Beam") << "the rest of the smile";
  // The beam's time ran on during the wince: 60 + 1 + 1 + 60 = 122 frames in all, just over 2 s.
  Frames(60);  // past 2 s
  EXPECT_EQ(Shown(), "Calm");
  E().GetTime().SetTimeScale(0);
  At("/Canvas/Face").Require<PatientFace>().Beam();
  // Well over 2 s of frames at normal speed; with the time scale at 0 the beam must not run out.
  Frames(200);
  EXPECT_EQ(Shown(), "Beam") << "a paused game keeps its smile";
}

TEST_F(Feedback, EachStepSeenDoneCheersOnce) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Steps", "objects": [
      {"name": "Spots", "children": [{"name": "A"}, {"name": "B"}]},
      {"name": "Later", "active": false, "children": [{"name": "Holes", "children": [{"name": "H"}]}]},
      {"name": "Tray"},
      {"name": "Tooth"},
      {"name": "Brushing"},
      {"name": "Injection", "active": false},
      {"name": "Cheer", "components": [{"type": "StepCheer", "emptied": ["/Spots", "/Later/Holes"],
        "filled": ["/Tray"], "ended": ["/Brushing", "/Injection"]}]}]})"));
  auto cheers = [&] { return At("/Cheer").Require<StepCheer>().Cheers(); };
  Frames(1);
  EXPECT_EQ(cheers(), 0);
  E().Destroy(Find("/Spots/A"));
  Frames(2);
  EXPECT_EQ(cheers(), 0) << "one spot left";
  E().Destroy(Find("/Spots/B"));
  Frames(2);
  EXPECT_EQ(cheers(), 1) << "the spots are gone";
  // For a `filled` entry the step is done when the object gains a child, the reverse of the
  // `emptied` ones.
  At("/Tooth").SetParent(Find("/Tray"));
  Frames(1);
  EXPECT_EQ(cheers(), 2) << "the tray got its tooth";
  // Holes lies under an inactive parent, so it was never in view, and emptying it must not count.
  E().Destroy(Find("/Later/Holes/H"));
  Frames(2);
  EXPECT_EQ(cheers(), 2) << "a step never shown is not cheered";
  // The injection starts inactive, so this call changes nothing. Only the brushing goes from shown
  // to hidden, which makes one cheer and not two.
  At("/Injection").SetActive(false);
  At("/Brushing").SetActive(false);
  Frames(1);
  EXPECT_EQ(cheers(), 3) << "brushing over; the injection was never shown";
  // Shows and ends the brushing a second time, to check that a step already cheered is not counted
  // again.
  At("/Brushing").SetActive(true);
  Frames(1);
  At("/Brushing").SetActive(false);
  Frames(3);
  EXPECT_EQ(cheers(), 3) << "once each";
}

}  // namespace
