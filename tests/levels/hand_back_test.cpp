// A module hands back to whichever level is being played: the level roots
// that were not chosen are gone, so the module's fade object cannot name a
// level of its own.
#include <gtest/gtest.h>

#include "levels/level_hand_back.h"
#include "levels_fixture.h"

using namespace engine;
using namespace levels_test;

namespace {

struct HandBack : Gameplay {
  // A module root with a fade object that hands back through custom event
  // `index`; every level script has the custom events "first" and "second".
  void Load(int selected, int index) {
    SetSelected(selected);
    LoadGameplay("", R"("customEvents": [)" + Says("first") + ", " + Says("second") + "]",
                 R"({"name": "Module", "active": false}, {"name": "Done", "active": false, "components": [
                      {"type": "LevelHandBack", "customEvent": )" +
                     std::to_string(index) + R"(, "closeObjects": ["/Module"]}]})");
    Take();
  }
  void Finish() {
    At("/Module").SetActive(true);
    At("/Done").SetActive(true);
    Frames(2);
  }
};

TEST_F(HandBack, ClosesTheModuleAndFiresTheCustomEventOfTheLevelBeingPlayed) {
  Load(1, 1);
  Finish();
  EXPECT_EQ(Take(), Lines{"log.Say second"});
  EXPECT_FALSE(Shown("/Module"));
  EXPECT_FALSE(Shown("/Done"));
  EXPECT_EQ(Find("/Level0"), nullptr);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(HandBack, SwitchesItselfOffSoTheSameModuleCanHandBackAgainLater) {
  Load(2, 0);
  Finish();
  Finish();
  EXPECT_EQ(Take(), (Lines{"log.Say first", "log.Say first"}));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(HandBack, AnEventTheLevelDoesNotHaveIsOneErrorNamingTheLevelAndTheIndex) {
  Load(0, 5);
  Finish();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Errors(), 1u);
  EXPECT_NE(LastError().find("/Level0 has no custom event 5"), std::string::npos) << LastError();
  EXPECT_FALSE(Shown("/Module"));
}

TEST_F(HandBack, WithoutALevelBeingPlayedItSaysSoInsteadOfCrashing) {
  Load(0, 0);
  E().Destroy(&At("/Level0"));
  Frames(1);
  Finish();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Errors(), 1u);
  EXPECT_NE(LastError().find("no level is being played"), std::string::npos) << LastError();
}

}  // namespace
