// Scenes for the examination modules: an overlay canvas holding a module
// root ("Root") with a panel ("Panel") under it; the module's component sits
// on an object below the panel, as in the game's scenes.
#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/scene_object.h"
#include "support/fixture.h"

namespace exam_test {

struct ExamTest : testing_support::EngineTest {
  static constexpr float kDt = 0.02f;

  // A fresh engine, for tables of cases.
  void Restart() {
    engine.reset();
    EngineTest::SetUp();
  }
  // `panel`: JSON objects under /Canvas/Root/Panel; `canvas`: more objects
  // under /Canvas (each list starts without a comma). Runs one frame.
  void Load(const std::string& panel, const std::string& canvas = "", const std::string& roots = "") {
    ASSERT_TRUE(LoadSceneText(
        R"({"name": "Exam", "assets": ["audio.assets.json", "../tests/exams/exams_test.assets.json"], "objects": [)" +
        roots + (roots.empty() ? "" : ", ") +
        R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
          "children": [{"name": "Root", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Panel", "components": [{"type": "RectTransform"}], "children": [)" +
        panel + "]}]}" + (canvas.empty() ? "" : ", ") + canvas + "]}]}"))
        << E().GetLog().Lines().back().text;
    Frames(1, kDt);
  }
  void Steps(int n) { Frames(n, kDt); }
  // Whole seconds of game time at the fixture's frame length.
  void Seconds(float s) { Steps(int(std::lround(s / kDt))); }
  template <class T>
  T& Get(const std::string& path) {
    return At(path).Require<T>();
  }
  bool Active(const std::string& path) { return At(path).ActiveInHierarchy(); }
};

// A plain UI object; `more` adds components, `keys` object keys.
inline std::string Ui(const std::string& name, const std::string& more = "", const std::string& keys = "",
                      const std::string& children = "") {
  return R"({"name": ")" + name + R"(", )" + keys + R"( "components": [{"type": "RectTransform"})" +
         (more.empty() ? "" : ", " + more) + R"(], "children": [)" + children + "]}";
}

inline const char* kSilentChime = R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false})";

}  // namespace exam_test
