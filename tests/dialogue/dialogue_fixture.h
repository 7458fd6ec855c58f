// Scenes for the conversations: a probe at /Log whose `Say` records what
// each event call passes, a canvas at /Canvas for the panels.
#pragma once
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/probe.h"

namespace dialogue_test {

using Lines = std::vector<std::string>;

struct Dialogue : testing_support::EngineTest {
  void SetUp() override {
    engine::TypeOf<testing_support::Probe>();
    EngineTest::SetUp();
    testing_support::Calls().clear();
  }
  // `objects`: comma-separated JSON objects after the probe and the canvas;
  // `ui`: comma-separated children of the canvas.
  void Load(const std::string& ui, const std::string& objects = "") {
    ASSERT_TRUE(LoadSceneText(R"({"name": "Talk", "objects": [
        {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                              ui + "]}" + (objects.empty() ? "" : ", " + objects) + "]}"))
        << E().GetLog().Lines().back().text;
  }
  static Lines Take() { return testing_support::TakeSaid(); }
};

inline std::string Says(const std::string& word) {
  return R"([{"target": "/Log#Probe", "method": "Say", "arg": ")" + word + R"("}])";
}

// A UI object with a rect transform and more components.
inline std::string Ui(const std::string& name, const std::string& components = "", bool active = true,
                      const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": "RectTransform"})" + (components.empty() ? "" : ", " + components) + "]" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

}  // namespace dialogue_test
