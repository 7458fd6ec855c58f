// Step zones, staging, the end triggers, the fade zone and the level timer.
#include <gtest/gtest.h>

#include "exams/modules_manager.h"
#include "levels/fade_trigger.h"
#include "levels/level_info.h"
#include "levels/timming.h"
#include "levels_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/slider.h"

using namespace engine;
using namespace levels_test;

namespace {

// Zones are trigger boxes 2 units wide and walkers are boxes 1 unit wide, so the two overlap while
// their centres are less than 1.5 apart along x. Walkers are kinematic without gravity and stay
// where a test puts them.
struct Zones : Gameplay {
  static std::string Walker(const std::string& name, float x, const std::string& tag = "Untagged") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
              {"type": "BoxCollider", "size": [1, 1, 1]}]})";
  }
  static std::string Zone(const std::string& name, float x, const std::string& components) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}, )" + components +
           "]}";
  }
  // A walker at x = 50 and a cat at x = -50, both far from the zones.
  void LoadZones(const std::string& zones, const std::string& extra = "") {
    // `zones` must not be empty, because a comma always follows it. `extra` may be, as its comma
    // is added only when there is something to append.
    LoadGameplay("", "",
                 zones + ", " + Walker("Doctor_Walker", 50, "Player") + ", " + Walker("Cat", -50) +
                     (extra.empty() ? "" : ", " + extra));
  }
  // Moves the object in one jump and runs two short frames so that physics notices the overlap or
  // its end. This uses 0.04 game seconds, which count towards any delay the zone has started.
  void Put(const std::string& path, float x) {
    At(path).GetTransform().SetPosition({x, 0, 0});
    Frames(2, 0.02f);
  }
  void Game(double seconds) { E().Advance(seconds, 0.02f); }
};

// The fade, the object switching and the event come with the entry, while the objective follows
// after four seconds. The steps of 3.8 s and 0.3 s lie on either side of that moment.
TEST_F(Zones, AStepZoneWithDefaultsFadesAtOnceAndShowsTheNextObjectiveFourSecondsLaterOnce) {
  LoadZones(Zone("Step", 0,
                 R"({"type": "LevelInfo", "canUpdatePosition": false, "nextObjective": "go to class",
      "canInvokeEvent": true, "eventToInvoke": )" +
                     Says("step") + R"(, "objectsToEnable": ["/Chair"],
      "objectsToDisable": ["/Defib"]})"));
  At("/Chair").SetActive(false);
  Put("/Cat", 0);  // an empty name test takes any first object
  EXPECT_TRUE(Shown("/Canvas/Fade"));
  EXPECT_TRUE(At("/Chair").ActiveSelf());
  EXPECT_FALSE(At("/Defib").ActiveSelf());
  EXPECT_EQ(Take(), Lines{"log.Say step"});
  // The zone's collider is switched off once it has fired, so the doctor who walks in later sets
  // off nothing.
  EXPECT_FALSE(At("/Step").Require<BoxCollider>().Enabled());
  Game(3.8);
  EXPECT_FALSE(Shown("/Canvas/LevelObjective"));
  Game(0.3);
  EXPECT_TRUE(Shown("/Canvas/LevelObjective"));
  EXPECT_EQ(TextAt("/Canvas/LevelObjective/Text"), "go to class");
  EXPECT_EQ(Scale(), 1) << "the zone does not freeze the game";
  Put("/Cat", 20);
  Put("/Doctor_Walker", 0);
  EXPECT_EQ(Take(), Lines{}) << "fires once";
  EXPECT_EQ(Errors(), 0u);
}

// Both walkers already stand in their zones when the scene loads, so the zones fire in the first
// frames, while the level is still starting up.
TEST_F(Zones, ZonesThatSomethingOverlapsWhenTheLevelAppearsFireWithoutAnError) {
  LoadZones(Zone("Step", 0, R"({"type": "LevelInfo", "canUpdatePosition": false, "nextObjective": "hi"})") + ", " +
                Zone("Door", 30, R"({"type": "EnableObjectsAfterFade", "objectsToEnable": ["/Chair"]})"),
            Walker("Early", 0) + ", " + Walker("Late", 30));
  // The chair has to be switched off before the door zone's half second is over; otherwise finding
  // it active later would prove nothing.
  At("/Chair").SetActive(false);
  Game(4.1);
  EXPECT_TRUE(Shown("/Canvas/Fade"));
  EXPECT_TRUE(At("/Chair").ActiveSelf());
  EXPECT_EQ(TextAt("/Canvas/LevelObjective/Text"), "hi");
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// The name test looks for the text inside the name, so "Doctor" accepts Doctor_Walker and rejects
// Cat.
TEST_F(Zones, AStepZoneIgnoresObjectsWhoseNameLacksItsText) {
  LoadZones(Zone("Step", 0, R"({"type": "LevelInfo", "canUpdatePosition": false, "triggerObjectName": "Doctor",
      "enableObjective": false})"));
  Put("/Cat", 0);
  EXPECT_FALSE(Shown("/Canvas/Fade"));
  Put("/Doctor_Walker", 0.5f);
  EXPECT_TRUE(Shown("/Canvas/Fade"));
  // Five seconds exceed the usual four-second wait, so the missing panel is due to enableObjective
  // being false.
  Game(5);
  EXPECT_FALSE(Shown("/Canvas/LevelObjective"));
}

// The step zone hands over to the staging component on /Stage, which makes Child a child of Seat.
// Seat is moved and turned while Child starts at x = -3, so an offset kept from the old place
// would show in the position or the angle.
TEST_F(Zones, StagingPutsTheCharacterExactlyOntoItsNewPlaceAsAChild) {
  LoadZones(Zone("Step", 0,
                 R"({"type": "LevelInfo", "updatePosition": "/Stage", "enableFadeImage": false}, )"
                 R"({"type": "ModulesManager"})"),
            R"({"name": "Seat", "position": [4, 1, 2], "rotation": [0, 45, 0]},
               {"name": "Child", "position": [-3, 0, 0], "components": [{"type": "Animator", "controller": "LevelsActor"}]},
               {"name": "Stage", "components": [{"type": "SetAnimationParentAndPosition", "objectToAnimate": "/Child",
                  "newPosition": "/Seat", "animationString": "Sit", "EnableAnimation": true, "animator": "/Child"}]})");
  Put("/Doctor_Walker", 0);
  // Looking the object up by its new path already proves the change of parent; the world position
  // and angle are checked separately.
  SceneObject& child = At("/Seat/Child");
  Vec3 p = child.GetTransform().Position();
  EXPECT_NEAR(p.x, 4, 1e-4f);
  EXPECT_NEAR(p.y, 1, 1e-4f);
  EXPECT_NEAR(p.z, 2, 1e-4f);
  EXPECT_NEAR(child.GetTransform().EulerAngles().y, 45, 1e-3f);
  EXPECT_TRUE(child.Require<Animator>().GetBool("Sit"));
  EXPECT_EQ(Errors(), 0u);
}

// Without checkTrigger even a matching walker changes nothing. With it, an entry opens the module
// of kind WEIGHT, shows the fade and stages the child, and a rejected name does none of this.
TEST_F(Zones, AStagingZoneOpensTheWeighingModuleOnEveryEntryOnlyWhenItChecksItsTrigger) {
  std::string modules = R"({"name": "Modules", "components": [{"type": "ModulesManager", "hudCanvas": "/Canvas",
      "moduleType": ["/Weigh"]}]}, {"name": "Weigh", "active": false, "components": [{"type": "ModuleType", "kind": "WEIGHT"}]},
      {"name": "Seat", "position": [0, 0, 9]}, {"name": "Child"})";
  struct Case {
    bool check;
    bool opens;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    LoadZones(Zone("Scale", 0,
                   std::string(R"({"type": "SetAnimationParentAndPosition", "setAnimation": false,
          "objectToAnimate": "/Child", "newPosition": "/Seat", "triggerObjName": "Doctor", "enableFadeImage": true,
          "checkTrigger": )") +
                       (c.check ? "true" : "false") + "}"),
              modules);
    Put("/Cat", 0);
    EXPECT_FALSE(At("/Weigh").ActiveSelf());
    Put("/Doctor_Walker", 0.3f);
    EXPECT_EQ(At("/Weigh").ActiveSelf(), c.opens);
    EXPECT_EQ(Shown("/Canvas/Fade"), c.opens);
    EXPECT_EQ(Find("/Seat/Child") != nullptr, c.opens);
    if (!c.opens) continue;
    // The module is closed by hand and the walker leaves and enters again, so the module can only
    // be open afterwards if the second entry fired too.
    At("/Weigh").SetActive(false);
    Put("/Doctor_Walker", 20);
    Put("/Doctor_Walker", 0);
    EXPECT_TRUE(At("/Weigh").ActiveSelf()) << "the zone stays armed";
  }
}

// Two different end components share one zone, and the same entry must reach both. The cat is
// tagged "Untagged", so it sets off neither.
TEST_F(Zones, EndTriggersAnswerTheTagOnly) {
  LoadZones(Zone("End", 0,
                 R"({"type": "LevelEndTrigger", "playerTag": "Player", "Trigger": )" + Says("end") +
                     R"(}, {"type": "LevelCompleteTestTrigger", "tagToCompare": "Player"})"));
  Put("/Cat", 0);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_FALSE(M().isLevelComplete);
  Put("/Doctor_Walker", 0.5f);
  EXPECT_EQ(Take(), Lines{"log.Say end"});
  EXPECT_TRUE(M().isLevelComplete);
}

// Entering shows the fade at once and leaves the objects alone. With the 0.04 s from Put, the
// further 0.5 s passes the half-second wait.
TEST_F(Zones, TheFadeZoneFadesOnceAndSwitchesItsObjectsHalfASecondLater) {
  LoadZones(Zone("Door", 0, R"({"type": "EnableObjectsAfterFade", "objectsToEnable": ["/Chair"],
      "objectsToDisable": ["/Defib"]})"));
  At("/Chair").SetActive(false);
  Put("/Cat", 0);
  EXPECT_TRUE(Shown("/Canvas/Fade"));
  EXPECT_FALSE(At("/Chair").ActiveSelf());
  Game(0.5);
  EXPECT_TRUE(At("/Chair").ActiveSelf());
  EXPECT_FALSE(At("/Defib").ActiveSelf());
  // Hides the fade by hand, so a second firing would be seen when the doctor enters.
  At("/Canvas/Fade").SetActive(false);
  Put("/Cat", 20);
  Put("/Doctor_Walker", 0);
  EXPECT_FALSE(Shown("/Canvas/Fade")) << "fires once";
}

// LevelStart relays its event during loading, so the record holds it without any further frame.
// The level's own start event is not due until 8 s and does not get in between.
TEST_F(Zones, LevelStartAndFadeTriggerRelayTheirEvents) {
  LoadZones(R"({"name": "Go", "components": [{"type": "LevelStart", "StartEvnt": )" + Says("go") +
            R"(}, {"type": "FadeTrigger", "AnimTrigger": )" + Says("anim") + "}]}");
  EXPECT_EQ(Take(), Lines{"log.Say go"});
  At("/Go").Require<FadeTrigger>().AnimationTrigger();
  EXPECT_EQ(Take(), Lines{"log.Say anim"});
  At("/Go").Require<FadeTrigger>().DisableAnimObj();
  EXPECT_FALSE(At("/Go").ActiveSelf());
}

// Adds a countdown object to the zone scene. The clock uses the HUD's slider and takes its
// starting seconds from `count`.
struct Timer : Zones {
  void LoadTimer(float count) {
    // The level script's objective would freeze the game at 8 s: not here.
    LoadGameplay("", R"("waitBeforeInfoMessage": 1000)",
                 R"({"name": "Clock", "components": [{"type": "timming", "TimeSlider": "/Canvas/Slider",
        "count": )" + std::to_string(count) +
                     "}]}");
  }
  timming& T() { return At("/Clock").Require<timming>(); }
};

// Failure depends on the whole seconds left. After 98.9 s about 1.1 remain, which still counts as
// one; 0.2 s later about 0.9 remain, which counts as none.
TEST_F(Timer, FailsTheLevelOnceWhenLessThanOneWholeSecondIsLeft) {
  LoadTimer(100);
  EXPECT_EQ(timming::instance.Get(), &T());
  EXPECT_FLOAT_EQ(At("/Canvas/Slider").Require<Slider>().maxValue, 100);
  Game(98.9);
  EXPECT_FALSE(T().fail);
  EXPECT_EQ(timming::a, 1);
  Game(0.2);
  EXPECT_TRUE(T().fail);
  EXPECT_TRUE(Shown("/Canvas/Failed"));
  // Ten more seconds give a repeated failure the chance to show up as a second log line or a
  // second sound.
  Real(10);
  EXPECT_EQ(LogCount("Level Failed For Time Over"), 1u);
  EXPECT_EQ(At("/Canvas/Failed").Require<AudioSource>().PlayCount(), 1u) << "LevelFailed ran once";
}

// Half a second has no whole second in it, so the level has already failed in the frame that
// LoadGameplay runs.
TEST_F(Timer, ACountBelowOneSecondFailsInTheFirstFrame) {
  LoadTimer(0.5f);
  EXPECT_TRUE(T().fail);
  EXPECT_EQ(LogCount("Level Failed For Time Over"), 1u);
}

TEST_F(Timer, TheTimerStandsStillWhileTheGameIsFrozen) {
  LoadTimer(10);
  E().GetTime().SetTimeScale(0);
  Real(30);
  EXPECT_FALSE(T().fail);
  // The tolerance covers the frame that ran during loading, before the clock was frozen.
  EXPECT_NEAR(T().count, 10, 0.05f);
  // Assigning a new time does not rescale the slider, whose maximum stays at the 10 taken from the
  // starting count.
  T().TimeToAssign(3);
  EXPECT_FLOAT_EQ(At("/Canvas/Slider").Require<Slider>().maxValue, 10) << "the slider's range stays";
}

}  // namespace
