// The examination panels as the game ships them (written by
// tools/exam_panels.py, one test scene each in tests/scenarios): what a
// child's finger has to hit is big enough, and each panel opens from its
// kind with the HUD canvas drawn by the module camera at one world unit per
// reference pixel, which the X-ray limits and the falling drops rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exams/modules_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"
#include "support/fixture.h"

using namespace engine;

namespace {

const char* const kPanels[] = {"weight", "bloodpressure", "bloodtest", "fullbodyxray", "cpr", "mri"};
const char* const kKinds[] = {"WEIGHT", "BLOODPRESSURE", "BLOODTEST", "FULLBODYXRAY", "CPR", "MRI"};

struct Panels : testing_support::EngineTest {
  void Open(const std::string& panel, const std::string& kind) {
    engine.reset();
    EngineTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow(testing_support::SourceDir() + "/tests/scenarios/module_" + panel + ".json"))
        << LastError();
    Frames(1);
    ModulesManager::instance->EnableModuleNamed(kind);
    Frames(1);
  }
};

void Collect(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), out);
}

bool TakesPresses(const SceneObject& o) {
  if (o.GetComponent<Button>()) return true;
  const EventTrigger* t = o.GetComponent<EventTrigger>();
  return t && !t->triggers.empty();
}

TEST_F(Panels, EveryPressTargetIsAtLeastSixtyFourPixelsEachWayAndBelowTheTopStrip) {
  for (size_t k = 0; k < std::size(kPanels); ++k) {
    Open(kPanels[k], kKinds[k]);
    std::vector<SceneObject*> all;
    Collect(At("/Canvas/Exam"), all);
    int targets = 0;
    for (SceneObject* o : all) {
      if (!TakesPresses(*o)) continue;
      ++targets;
      auto* rt = dynamic_cast<RectTransform*>(&o->GetTransform());
      ASSERT_NE(rt, nullptr) << o->Path();
      Vec3 c[4];
      rt->WorldCorners(c);
      float w = std::max({c[0].x, c[1].x, c[2].x, c[3].x}) - std::min({c[0].x, c[1].x, c[2].x, c[3].x});
      float h = std::max({c[0].y, c[1].y, c[2].y, c[3].y}) - std::min({c[0].y, c[1].y, c[2].y, c[3].y});
      EXPECT_GE(w, 64.0f) << o->Path();
      EXPECT_GE(h, 64.0f) << o->Path();
      // The top strip stays free for the HUD's pause button above the panels.
      EXPECT_LE(std::max({c[0].y, c[1].y, c[2].y, c[3].y}), 620.0f) << o->Path();
    }
    EXPECT_GT(targets, 0) << kPanels[k];
  }
}

TEST_F(Panels, EachKindOpensItsRootOnACanvasOfOneUnitPerPixel) {
  for (size_t k = 0; k < std::size(kPanels); ++k) {
    Open(kPanels[k], kKinds[k]);
    EXPECT_TRUE(Shown("/Canvas/Exam")) << kPanels[k];
    Canvas& canvas = At("/Canvas").Require<Canvas>();
    EXPECT_EQ(canvas.renderMode, CanvasRenderMode::Camera) << kPanels[k];
    Vec3 s = canvas.WorldToScreen(At("/Canvas/Exam/Panel").GetTransform().Position());
    EXPECT_NEAR(s.x, 640, 0.5) << kPanels[k];
    EXPECT_NEAR(s.y, 360, 0.5) << kPanels[k];
    Vec3 scale = At("/Canvas").GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 1, 1e-4) << kPanels[k];
    Vec3 p = At("/Canvas/Exam/Panel").GetTransform().Position();
    EXPECT_NEAR(p.x, 640, 0.01) << kPanels[k];
    EXPECT_NEAR(p.y, 360, 0.01) << kPanels[k];
    EXPECT_EQ(Errors(), 0u) << LastError();
  }
}

// A scene that shows the panels loads other asset files too (the Gameplay
// scene: the world's, the clinic's, the menus'); a name the panels share
// with any of them would fail the whole scene.
TEST_F(Panels, ThePanelsAssetsLoadBesideEveryOtherAssetFile) {
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(testing_support::SourceDir() + "/assets"))
    if (f.path().extension() == ".json") files.push_back(f.path().filename().string());
  std::sort(files.begin(), files.end());
  for (const auto& other : files) {
    if (other == "exams.assets.json" || other == "exam_sounds.assets.json") continue;
    engine.reset();
    EngineTest::SetUp();
    EXPECT_TRUE(LoadSceneText(R"({"name": "Beside", "assets": ["exams.assets.json", "exam_sounds.assets.json", ")" +
                              other + R"("], "objects": []})"))
        << other << ": " << LastError();
    EXPECT_EQ(Errors(), 0u) << other << ": " << LastError();
  }
}

}  // namespace
