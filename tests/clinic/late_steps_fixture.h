// Scenes for the later treatment steps: a scene manager with its objective
// panel, and an overlay canvas (centre at screen 640, 360) holding the
// objects of the test.
#pragma once
#include <stdexcept>
#include <string>

#include "clinic/register_clinic_late_steps.h"
#include "clinic/ui_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"
#include "support/fixture.h"

namespace late_steps_test {

struct LateSteps : testing_support::EngineTest {
  static constexpr float kStep = 0.02f;  // one fixed step a frame

  void SetUp() override {
    RegisterClinicLateSteps();
    EngineTest::SetUp();
  }
  // A fresh engine, for tables of cases.
  void Restart() {
    engine.reset();
    EngineTest::SetUp();
  }
  // `objects`: comma-separated JSON objects placed under /Canvas. Runs one
  // frame so the scene manager has started.
  void Load(const std::string& objects) {
    ASSERT_TRUE(LoadSceneText(
        R"({"name": "Clinic", "assets": ["audio.assets.json", "../tests/clinic/late_steps.assets.json"],
            "objects": [
              {"name": "Manager", "components": [{"type": "UIManager",
                "ObjectivePanel": "/Canvas/Objective", "ObjText": "/Canvas/Objective/Text"}]},
              {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
               "children": [
                 {"name": "Objective", "active": false, "components": [{"type": "RectTransform"}],
                  "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                 )" +
        objects + "]}]}"))
        << E().GetLog().Lines().back().text;
    Steps(1);
  }
  void Steps(int n) { Frames(n, kStep); }
  template <class T>
  T& Get(const std::string& path) {
    return At(path).Require<T>();
  }
  bool Active(const std::string& path) { return At(path).ActiveInHierarchy(); }
  // The objective panel's text while it shows, else "".
  std::string Message() {
    if (!Active("/Canvas/Objective")) return "";
    return Get<engine::Text>("/Canvas/Objective/Text").text;
  }
  // Positions in these tests are offsets from the screen centre.
  void MoveTo(const std::string& path, float x, float y) { At(path).GetTransform().SetPosition({640 + x, 360 + y, 0}); }
  engine::Vec3 Pos(const std::string& path) {
    engine::Vec3 p = At(path).GetTransform().Position();
    return {p.x - 640, p.y - 360, p.z};
  }
};

// A draggable UI box: rect, image, kinematic body and box collider; `more`
// adds components.
inline std::string Body(const std::string& name, float x, float y, float w, float h, const std::string& more = "",
                        const std::string& children = "", const std::string& keys = "") {
  auto n = [](float f) { return std::to_string(f); };
  return R"({"name": ")" + name + R"(", "position": [)" + n(x) + ", " + n(y) + ", 0], " + keys +
         R"( "components": [{"type": "RectTransform", "size": [)" + n(w) + ", " + n(h) +
         R"(]}, {"type": "Image"}, {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
            {"type": "BoxCollider2D"})" +
         (more.empty() ? "" : ", " + more) + R"(], "children": [)" + children + "]}";
}

// A UI box that does not move by itself: rect and box collider (a trigger
// volume with `trigger`). `keys` adds object keys ("tag": ...,).
inline std::string Box(const std::string& name, float x, float y, float w, float h, const std::string& more = "",
                       const std::string& children = "", bool trigger = false, const std::string& keys = "") {
  auto n = [](float f) { return std::to_string(f); };
  return R"({"name": ")" + name + R"(", "position": [)" + n(x) + ", " + n(y) + ", 0], " + keys +
         R"( "components": [{"type": "RectTransform", "size": [)" + n(w) + ", " + n(h) +
         R"(]}, {"type": "BoxCollider2D", "isTrigger": )" + (trigger ? "true" : "false") + "}" +
         (more.empty() ? "" : ", " + more) + R"(], "children": [)" + children + "]}";
}

// A plain object (no collider).
inline std::string Plain(const std::string& name, const std::string& keys = "", const std::string& children = "") {
  return R"({"name": ")" + name + R"(", )" + keys + R"( "components": [{"type": "RectTransform"}], "children": [)" +
         children + "]}";
}

inline const char* kSilentChime = R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false})";

}  // namespace late_steps_test
