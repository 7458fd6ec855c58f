// A burst of stars: copies of the star fly out in a ring, fade and are gone
// after their flight; they fly in real time under a stopped game when told.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/star_burst.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Every test flies six stars for one second, and the frame counts below rely on 60 frames making
// up that second. The template sits under an inactive parent.
struct StarBurstTest : UiTest {
  // `fields` follows a trailing comma, so it must hold at least one JSON member. A failed ASSERT
  // here only leaves Load, not the calling test.
  void Load(const std::string& fields, bool shown = true) {
    ASSERT_TRUE(LoadSceneText(
        UiScene(R"({"name": "Templates", "active": false, "children": [)" +
                UiObject("Star", 0, 0, 40, 40, R"({"type": "Image", "raycastTarget": false})") + "]}, " +
                OverlayCanvas(UiObject(
                    "Burst", 640, 360, 10, 10,
                    R"({"type": "StarBurst", "star": "/Templates/Star", "count": 6, "seconds": 1, )" + fields + "}", "",
                    shown ? "" : R"("active": false, )")))));
  }
  StarBurst& B() { return *Find("/Canvas/Burst")->GetComponent<StarBurst>(); }
  size_t Stars() { return Find("/Canvas/Burst")->ChildCount(); }
};

TEST_F(StarBurstTest, StarsFlyOutInARingFadeAndAreGoneAfterTheirFlight) {
  Load(R"("distance": 200)");
  Frames(1);
  B().Burst();
  EXPECT_EQ(Stars(), 6u);
  Frames(30);  // half way
  const SceneObject* first = Find("/Canvas/Burst")->Child(0);
  const Vec3 p = first->GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 0, 0.01) << "the first star flies straight up";
  // At even speed the star would be at 100 of its 200 by half time, so this expects more than half
  // the way in the first half.
  EXPECT_GT(p.y, 100);
  for (size_t i = 0; i < Stars(); ++i) {
    const Vec3 q = Find("/Canvas/Burst")->Child(i)->GetTransform().LocalPosition();
    EXPECT_NEAR(std::hypot(q.x, q.y), p.y, 0.01) << "a ring: star " << i;
  }
  // Frame 55 of 60: `first` still points to a living star. The six frames after the alpha check
  // bring the total to 61, just past the end.
  Frames(25);
  EXPECT_LT(first->GetComponent<Image>()->color.a, 0.5f) << "fading at the end";
  Frames(6);
  EXPECT_EQ(Stars(), 0u);
  EXPECT_EQ(B().Flying(), 0u);
  EXPECT_TRUE(Find("/Templates/Star")) << "the template stays";
}

TEST_F(StarBurstTest, UnderAStoppedGameOnlyARealTimeBurstFlies) {
  struct Case {
    const char* fields;
    size_t left;
  } cases[] = {{R"("ignoreTimeScale": false)", 6}, {R"("ignoreTimeScale": true)", 0}};
  for (const auto& c : cases) {
    Load(c.fields);
    Frames(1);
    E().GetTime().SetTimeScale(0);
    B().Burst();
    // Ten frames more than a flight takes, so stars still there are held by the zero time scale
    // and not merely late.
    Frames(70);
    EXPECT_EQ(Stars(), c.left) << c.fields;
    // Put back before the next case loads its scene in the same engine.
    E().GetTime().SetTimeScale(1);
  }
}

TEST_F(StarBurstTest, APanelThatCheersAsItOpensAndStarsThatGoWithIt) {
  Load(R"("burstOnEnable": true)", false);
  Frames(3);
  EXPECT_EQ(Stars(), 0u) << "hidden: no burst";
  Find("/Canvas/Burst")->SetActive(true);
  Frames(1);
  EXPECT_EQ(Stars(), 6u);
  Find("/Canvas/Burst")->SetActive(false);
  Frames(1);
  // Only two frames have passed since the burst, so the stars go because of the deactivation, not
  // because their second is over.
  EXPECT_EQ(Stars(), 0u) << "no star left frozen on a closed panel";
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(StarBurstTest, AMissingStarIsReportedAndNothingFlies) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(UiObject("Burst", 640, 360, 10, 10, R"({"type": "StarBurst"})")))));
  Frames(1);
  Find("/Canvas/Burst")->GetComponent<StarBurst>()->Burst();
  EXPECT_EQ(LogCount("StarBurst on /Canvas/Burst has no star to copy"), 1u);
  EXPECT_EQ(Find("/Canvas/Burst")->ChildCount(), 0u);
}

}  // namespace
