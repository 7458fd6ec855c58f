// A key button holds its key while a finger holds it, as a real key would
// be held: down the frame after the press, up the frame after the last
// finger lifts, and let go when the button is hidden.
#include <gtest/gtest.h>

#include "platform/ui/key_button.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

constexpr auto kDown = PointerEventType::Down;
constexpr auto kUp = PointerEventType::Up;

struct KeyButtonTest : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Three", 200, 200, 120, 120, R"({"type": "Image"}, {"type": "KeyButton", "key": "3"})")))));
  }
  // Per frame: whether "3" is held, went down, went up.
  std::string State() {
    const Input& in = E().GetInput();
    return std::string(in.GetKey("3") ? "held" : "-") + (in.GetKeyDown("3") ? " down" : "") +
           (in.GetKeyUp("3") ? " up" : "");
  }
};

TEST_F(KeyButtonTest, ATapHoldsTheKeyForOneFrameLikeAKey) {
  Touch(kDown, 1, {200, 200});
  EXPECT_EQ(State(), "-");  // the press is this frame's pointer event
  Touch(kUp, 1, {200, 200});
  EXPECT_EQ(State(), "held down");
  Frames(1);
  EXPECT_EQ(State(), "- up");
  Frames(1);
  EXPECT_EQ(State(), "-");
}

TEST_F(KeyButtonTest, TwoFingersHoldItUntilTheLastLifts) {
  Touch(kDown, 1, {200, 200});
  Touch(kDown, 2, {210, 210});
  Touch(kUp, 1, {200, 200});
  Frames(3);
  EXPECT_EQ(State(), "held");
  Touch(kUp, 2, {400, 400});  // lifted off the button: still its finger
  Frames(1);
  EXPECT_EQ(State(), "- up");
}

TEST_F(KeyButtonTest, HidingTheButtonLetsTheKeyGo) {
  Touch(kDown, 1, {200, 200});
  Frames(2);
  EXPECT_EQ(State(), "held");
  Find("/Canvas/Three")->SetActive(false);
  Frames(1);
  EXPECT_EQ(State(), "- up");
  Touch(kUp, 1, {200, 200});
  Frames(2);
  EXPECT_EQ(State(), "-");
}

}  // namespace
