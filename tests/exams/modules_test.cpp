// The module switcher, module roots, the canvas mode and the weighing scale.
#include <gtest/gtest.h>

#include "exams/module_parent.h"
#include "exams/modules.h"
#include "exams/modules_manager.h"
#include "exams/weight_machine.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;

namespace {

// Builds a scene with one ModulesManager, a HUD canvas and a set of closed module roots, then
// opens modules through the manager and looks at what changed. Load has to run before the
// accessors, because S() dereferences the manager's static instance and the others find objects by
// path.
struct Exams : testing_support::EngineTest {
  void SetUp() override {
    TypeOf<testing_support::Probe>();
    EngineTest::SetUp();
    // The recorded calls are reached through a free function, not through the engine, so they are
    // emptied here to keep one test's entries out of the next.
    testing_support::Calls().clear();
  }
  // Module roots (inactive) in the order given; each is {name, kind}.
  void Load(const std::vector<std::pair<std::string, std::string>>& roots, const std::string& extra = "") {
    // Two pieces of JSON grow side by side: the manager's list of root paths and the root objects
    // themselves. Each object starts with a comma because it follows the Slider among the canvas's
    // children, while the list needs commas only between entries. No roots at all gives a valid
    // empty list, which LoadScale uses.
    std::string list, objects;
    for (const auto& [name, kind] : roots) {
      list += std::string(list.empty() ? "" : ", ") + "\"/Canvas/" + name + "\"";
      objects += R"(, {"name": ")" + name + R"(", "active": false, "components": [{"type": "RectTransform"},
          {"type": "ModuleType", "kind": ")" +
                 kind + R"("}, {"type": "ModuleParent"}], "children": [
          {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "EnableScreenSpaceOverlayOnDisable"}]}]})";
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the last log line
    // is printed here to show why the scene did not load.
    ASSERT_TRUE(LoadSceneText(R"({"name": "Exams", "assets": ["../tests/levels/levels_test.assets.json"], "objects": [
        {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
        {"name": "ModuleCamera", "components": [{"type": "Camera"}]},
        {"name": "Switcher", "components": [{"type": "ModulesManager", "hudCanvas": "/Canvas",
            "camera": "/ModuleCamera", "moduleType": [)" +
                              list + R"(]}]},
        {"name": "Hud", "components": [{"type": "SliderAndMessageManager", "fillSlider": "/Canvas/Slider"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Slider"}]})" +
                              objects + extra + "]}]}"))
        << E().GetLog().Lines().back().text;
    Frames(1);
  }
  ModulesManager& S() { return *ModulesManager::instance; }
  Canvas& Hud() { return Find("/Canvas")->Require<Canvas>(); }
  // Reads the object's own flag, whatever the state of its parents.
  bool Active(const std::string& name) { return Find("/Canvas/" + name)->ActiveSelf(); }
  ModuleParent* ParentOf(const std::string& name) { return Find("/Canvas/" + name)->GetComponent<ModuleParent>(); }
  size_t Errors() {
    size_t n = 0;
    for (const auto& l : E().GetLog().Lines()) n += l.level == LogLevel::Error;
    return n;
  }
};

// Numbers run from 0 to 20, one for each of the 21 names, so 20 is still a kind and 21 is not.
// Names must match in case, and the whole text has to be used up: 3 reads as WEIGHT but 3x as
// nothing.
TEST(ModulesKinds, NamesAndNumbersReadBackToTheSameKind) {
  struct Case {
    const char* text;
    std::optional<Modules> kind;
  };
  const Case cases[] = {{"WEIGHT", Modules::WEIGHT}, {"3", Modules::WEIGHT},          {"20", Modules::NONE},
                        {"NONE", Modules::NONE},     {"0", Modules::WOUNDHEALINGLEG}, {"21", std::nullopt},
                        {"-1", std::nullopt},        {"weight", std::nullopt},        {"", std::nullopt},
                        {"3x", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseModules(c.text), c.kind) << c.text;
  EXPECT_EQ(ModulesNames().size(), 21u);
}

// The first opening already set up the canvas, so its mode and camera are undone by hand before
// the second call; otherwise the checks would pass on what the first one left behind. The active
// module stays the earlier root, as no root replaced it.
TEST_F(Exams, OpeningAKindNoRootCarriesSwitchesToTheCameraAndChangesNothingElse) {
  Load({{"Weigh", "WEIGHT"}});
  S().EnableModule(Modules::WEIGHT);
  ModuleParent* first = S().activeModule.Get();
  ASSERT_EQ(first, ParentOf("Weigh"));
  Hud().renderMode = CanvasRenderMode::Overlay;
  Hud().worldCamera.Reset();
  S().EnableModule(Modules::CHESTXRAY);
  EXPECT_EQ(Hud().renderMode, CanvasRenderMode::Camera);
  EXPECT_EQ(Hud().worldCamera.Get(), Find("/ModuleCamera")->GetComponent<Camera>());
  EXPECT_EQ(S().activeModule.Get(), first);
}

// Blood comes first in the list to show that roots of another kind are passed over, and WeighB
// comes last to show that the search ends at the first match.
TEST_F(Exams, OnlyTheFirstRootOfAKindOpens) {
  Load({{"Blood", "BLOODTEST"}, {"WeighA", "WEIGHT"}, {"WeighB", "WEIGHT"}});
  S().EnableModule(Modules::WEIGHT);
  EXPECT_FALSE(Active("Blood"));
  EXPECT_TRUE(Active("WeighA"));
  EXPECT_FALSE(Active("WeighB"));
  EXPECT_EQ(S().activeModule.Get(), ParentOf("WeighA"));
}

// A frame runs after each opening, so a reset that came only with the next update would still be
// seen. The second opening leaves 0.4 in place, which means that progress survives closing and
// reopening the root.
TEST_F(Exams, TheProgressSliderIsEmptiedOnlyTheFirstTimeARootOpens) {
  Load({{"Weigh", "WEIGHT"}});
  Slider& slider = Find("/Canvas/Slider")->Require<Slider>();
  slider.SetValue(0.7f);
  S().EnableModule(Modules::WEIGHT);
  Frames(1);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(E().GetLog().Count("False"), 1u);
  Find("/Canvas/Weigh")->SetActive(false);
  slider.SetValue(0.4f);
  S().EnableModule(Modules::WEIGHT);
  Frames(1);
  EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
}

// StartModule replaces the stored callback instead of adding to it. Completing does not use the
// callback up either, so two completions give b twice.
TEST_F(Exams, ModuleCompletedCallsOnlyTheLatestCallbackAndNothingBeforeOne) {
  Load({{"Weigh", "WEIGHT"}});
  ModuleParent& m = *ParentOf("Weigh");
  m.ModuleCompleted();
  std::vector<std::string> calls;
  m.StartModule([&] { calls.push_back("a"); });
  m.StartModule([&] { calls.push_back("b"); });
  m.ModuleCompleted();
  m.ModuleCompleted();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
}

// Loose shows that the hook works with no module opened. For Weigh the hook sits on the Panel
// below the root, so switching the root off must reach it through the hierarchy.
TEST_F(Exams, ClosingAnyPanelWithTheOverlayHookGivesTheCanvasBackItsOverlayMode) {
  Load({{"Weigh", "WEIGHT"}}, R"(, {"name": "Loose", "components": [{"type": "RectTransform"},
      {"type": "EnableScreenSpaceOverlayOnDisable"}]})");
  Hud().renderMode = CanvasRenderMode::Camera;
  Find("/Canvas/Loose")->SetActive(false);  // no module was opened
  EXPECT_EQ(Hud().renderMode, CanvasRenderMode::Overlay);
  S().EnableModule(Modules::WEIGHT);
  EXPECT_EQ(Hud().renderMode, CanvasRenderMode::Camera);
  Find("/Canvas/Weigh")->SetActive(false);
  EXPECT_EQ(Hud().renderMode, CanvasRenderMode::Overlay);
}

// The unload takes away the open root, the overlay hook on its panel and the canvas that hook
// changes, all at once. The extra frame gives late work a chance to log an error.
TEST_F(Exams, UnloadingTheSceneWithAnOpenModuleIsQuiet) {
  Load({{"Weigh", "WEIGHT"}});
  S().EnableModule(Modules::WEIGHT);
  ASSERT_TRUE(LoadSceneText(R"({"name": "Next", "objects": []})"));
  Frames(1);
  EXPECT_EQ(Errors(), 0u);
}

// The argument 5 opens the BLOODPRESSURE root. Weigh is still open afterwards, so opening one
// module does not close another. The bad kind comes last, and the single error shows that the two
// good calls logged none.
TEST_F(Exams, SceneDataOpensModulesByNameOrNumberAndABadKindIsReported) {
  Load({{"Weigh", "WEIGHT"}, {"Pressure", "BLOODPRESSURE"}},
       R"(, {"name": "Buttons", "components": [{"type": "RectTransform"}, {"type": "Probe", "onPoke": [
          {"target": "/Switcher#ModulesManager", "method": "EnableModule", "arg": "WEIGHT"},
          {"target": "/Switcher#ModulesManager", "method": "EnableModule", "arg": "5"},
          {"target": "/Switcher#ModulesManager", "method": "EnableModule", "arg": "SCANNER"}]}]})");
  Find("/Canvas/Buttons")->Require<testing_support::Probe>().Poke();
  EXPECT_TRUE(Active("Weigh"));
  EXPECT_TRUE(Active("Pressure"));
  EXPECT_EQ(Errors(), 1u);
  EXPECT_EQ(E().GetLog().Count("\"SCANNER\" is no module kind"), 1u);
}

// Loads no module roots, only the scale and the objects it refers to. The animator starts
// disabled, so its enabled flag tells whether weighing is going on, and the result starts as a
// question mark so that an untouched label can be recognised.
struct Scale : Exams {
  void LoadScale() {
    Load({}, R"(, {"name": "Result", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}]},
        {"name": "Hand", "components": [{"type": "RectTransform"}]},
        {"name": "FadePanel", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Scale", "components": [{"type": "RectTransform"},
          {"type": "Animator", "controller": "LevelsActor", "enabled": false},
          {"type": "WeightMachine", "Notification": "/Canvas/Result", "Hand": "/Canvas/Hand",
            "fadePanel": "/Canvas/FadePanel"}]})");
  }
  WeightMachine& W() { return Find("/Canvas/Scale")->Require<WeightMachine>(); }
  bool Weighing() { return Find("/Canvas/Scale")->Require<Animator>().Enabled(); }
  std::string Result() { return Find("/Canvas/Result")->Require<Text>().text; }
};

TEST_F(Scale, HoldingWeighsReleasingEarlyBringsTheHintBackAndTheResultComesAtTheAnimationsEnd) {
  LoadScale();
  W().Pointer_Down();
  EXPECT_TRUE(Weighing());
  EXPECT_FALSE(Active("Hand"));
  W().Pointer_Up();
  EXPECT_FALSE(Weighing());
  EXPECT_TRUE(Active("Hand"));
  EXPECT_EQ(Result(), "?");
  W().Pointer_Down();
  // Called directly in place of waiting for the animation to reach its end. From here on a release
  // still stops the animator but no longer shows the hand.
  W().Animation_Triiger();
  EXPECT_EQ(Result(), " 105 KG");
  EXPECT_EQ(E().GetLog().Count("Weight Is done"), 1u);
  W().Pointer_Up();
  EXPECT_FALSE(Active("Hand")) << "the hint never comes back once weighed";
  W().Pointer_Down();
  EXPECT_TRUE(Weighing());
  W().Pointer_Up();
  EXPECT_FALSE(Active("Hand"));
}

// No press is needed, as the trigger alone starts the wait. Five seconds at scale 0 do not count
// towards it; 1.9 s and then 0.2 s more bracket the two seconds.
TEST_F(Scale, TheFadePanelComesTwoGameSecondsAfterTheResult) {
  LoadScale();
  W().Animation_Triiger();
  E().GetTime().SetTimeScale(0);
  E().Advance(5);
  EXPECT_FALSE(Active("FadePanel"));
  E().GetTime().SetTimeScale(1);
  E().Advance(1.9, 0.02f);
  EXPECT_FALSE(Active("FadePanel"));
  E().Advance(0.2, 0.02f);
  EXPECT_TRUE(Active("FadePanel"));
}

}  // namespace
