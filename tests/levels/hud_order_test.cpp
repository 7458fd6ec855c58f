// The shipped 3D levels' HUD, drawn in the order a child needs: the
// full-screen fade (a veil over the world while the doctor is moved) under
// every examination panel, so a panel that opens as the fade starts (the
// weighing, the blood test) shows clearly, not veiled for 3.3 s.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct ShippedHud : testing_support::EngineTest {};

TEST_F(ShippedHud, TheFadeDrawsUnderEveryExaminationPanel) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("Gameplay"));
  Frames(1);
  At("/Canvas/Fade").SetActive(true);
  const char* panels[] = {"WeighModule", "BloodModule", "PressureModule", "XrayModule", "HeartModule", "ReportModule"};
  for (const char* p : panels) At(std::string("/Canvas/") + p).SetActive(true);
  Frames(1);
  const auto list = E().GetSystem<UiSystem>()->DrawList();
  auto indexOf = [&](const std::string& path) {
    const SceneObject& o = At(path);
    auto it = std::find_if(list.begin(), list.end(), [&](const UiDrawItem& d) { return &d.graphic->Owner() == &o; });
    return it == list.end() ? -1 : int(it - list.begin());
  };
  const int fade = indexOf("/Canvas/Fade");
  ASSERT_GE(fade, 0) << "the fade is drawn";
  for (const char* p : panels) {
    const int panel = indexOf(std::string("/Canvas/") + p + "/Panel");
    ASSERT_GE(panel, 0) << p << " is drawn";
    EXPECT_LT(fade, panel) << p << " is veiled by the fade";
  }
}

}  // namespace
