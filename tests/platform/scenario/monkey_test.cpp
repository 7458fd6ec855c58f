// The random-input soak: the same run for the same seed, and it stops at an
// error line or at a screen whose buttons cannot be reached.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scenario/monkey.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;

namespace {

// A button at (300, 300) under an overlay canvas; `onClick` is its event
// list; `cover` adds a full-screen image over it (a raycast target that
// handles nothing, like a loading overlay left up).
std::string ButtonScene(const std::string& onClick, bool cover) {
  std::string button = R"({"name": "Button", "position": [-340, -60, 0], "components": [
      {"type": "RectTransform", "size": [100, 60]}, {"type": "Image"},
      {"type": "Button", "onClick": [)" +
                       onClick + "]}]}";
  std::string overlay = R"(, {"name": "Overlay", "components": [
      {"type": "RectTransform", "size": [1280, 720]}, {"type": "Image"}]})";
  return R"({"name": "Buttons", "objects": [{"name": "Probe", "components": [{"type": "Probe"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
         button + (cover ? overlay : "") + "]}]}";
}

struct Monkey : ::testing::Test {
  std::string dir;
  void SetUp() override {
    TypeOf<testing_support::Probe>();
    dir = testing_support::TempDir("monkey");
  }
  MonkeyResult Run(const std::string& sceneJson, uint64_t seed, double seconds, bool stay = false,
                   std::vector<std::string> avoid = {}) {
    std::string file = dir + "/scene.json";
    std::ofstream(file) << sceneJson;
    MonkeyOptions o;
    o.stay = stay;
    o.avoid = std::move(avoid);
    o.seed = seed;
    o.seconds = seconds;
    o.scene = file;
    o.assetsDir = testing_support::SourceDir() + "/assets";
    o.stuckSeconds = 10;
    return RunMonkey(o);
  }
};

TEST_F(Monkey, TheSameSeedPlaysTheSameRun) {
  std::string scene = ButtonScene("", false);
  MonkeyResult a = Run(scene, 42, 20), b = Run(scene, 42, 20), c = Run(scene, 43, 20);
  for (const auto& f : a.failures) ADD_FAILURE() << f;
  EXPECT_GE(a.frames, 20 * 60);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_NE(std::make_pair(a.frames, a.actions), std::make_pair(c.frames, c.actions));
}

TEST_F(Monkey, AnErrorLineStopsTheRunAndNamesTheSeedAndTheAction) {
  MonkeyResult r = Run(ButtonScene(R"({"target": "/Probe#Probe", "method": "Throw"})", false), 5, 60);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_NE(r.failures[0].find("seed 5, frame "), std::string::npos) << r.failures[0];
  EXPECT_NE(r.failures[0].find("scene Buttons, "), std::string::npos) << r.failures[0];
  EXPECT_NE(r.failures[0].find("error logged: MissingReference"), std::string::npos) << r.failures[0];
  EXPECT_LT(r.frames, 60 * 60);
}

TEST_F(Monkey, StayingItNeverPressesAButtonThatLeadsOutNorCallsTheScreenATrapForIt) {
  // The only button is the way out (here it logs an error when pressed).
  const std::string scene = ButtonScene(R"({"target": "/Probe#Probe", "method": "Throw"})", false);
  MonkeyResult r = Run(scene, 5, 60, true, {"Button"});
  for (const auto& f : r.failures) ADD_FAILURE() << f;
  EXPECT_GT(r.avoided, 0);
  EXPECT_EQ(r.scenes, std::vector<std::string>{"Buttons"});
  EXPECT_FALSE(Run(scene, 5, 60, true, {"Other"}).Passed());  // only the named buttons are left out
}

TEST_F(Monkey, AScreenWhoseButtonsAreCoveredFailsAsATrap) {
  MonkeyResult r = Run(ButtonScene("", true), 9, 60);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_NE(r.failures[0].find("the screen took no input for 10 s"), std::string::npos) << r.failures[0];
}

}  // namespace
