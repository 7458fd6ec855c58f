/*
 * Drives sliders, filled images, input fields and drop-downs through scenes built from JSON, by
 * direct calls and by pointer clicks, and loads sprite assets from good and bad files. Results are
 * read from the widget and from the objects it is linked to by path, such as a fill image or a
 * caption, so the links are tested as well. The slider tests also collect the reported values,
 * because a missing or extra notification would not show in the final value. The sprite test needs
 * no scene and works on asset databases directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/asset_db.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// The slider spans x 200..400. `fields` follows a comma, so it must not be empty. The fill image
// ignores raycasts so that it does not take the slider's presses, and it is linked only when
// `fields` names it as "fillImage".
std::string SliderScene(const std::string& fields) {
  return UiScene(OverlayCanvas(
      UiObject("Slider", 300, 300, 200, 20, R"({"type": "Image"}, {"type": "Slider", )" + fields + "}",
               UiChild("Fill", 0, 0, 200, 20, R"({"type": "Image", "imageType": "filled", "raycastTarget": false})"))));
}

// The range is 2 to 10 and the value starts at 3. A report is expected only when the value after
// clamping and rounding differs from the current one: 3.4 as a whole number becomes 3 and stays
// silent, while 15 becomes 10 and fires.
TEST_F(UiTest, SliderClampsAndReportsChanges) {
  struct Case {
    float set;
    bool whole;
    float expected;
    bool fires;
  } cases[] = {
      {4.5f, false, 4.5f, true}, {15, false, 10, true}, {-3, false, 2, true},
      {3.4f, true, 3, false},  // rounds to the current value: no change
      {2.4f, true, 2, true},     {6.6f, true, 7, true}, {3, false, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << (c.whole ? " whole" : ""));
    ASSERT_TRUE(LoadSceneText(SliderScene(
        std::string(R"("value": 3, "minValue": 2, "maxValue": 10, "wholeNumbers": )") + (c.whole ? "true" : "false"))));
    auto* s = Get<Slider>("/Canvas/Slider");
    ASSERT_EQ(s->Value(), 3);  // read before maxValue, still not clamped to the default range
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->Value(), c.expected);
    // One report at most, and it carries the stored value rather than the requested one: setting
    // 15 reports 10.
    EXPECT_EQ(seen, c.fires ? std::vector<float>{c.expected} : std::vector<float>{});
  }
}

TEST_F(UiTest, SliderFollowsThePointerAlongItsRect) {
  ASSERT_TRUE(LoadSceneText(SliderScene(R"("maxValue": 100, "fillImage": "/Canvas/Slider/Fill")")));
  auto* s = Get<Slider>("/Canvas/Slider");
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // (250 - 200) / 200 of the range 0..100 gives 25.
  Down({250, 300});  // a quarter of the way from the left edge at 200
  EXPECT_FLOAT_EQ(s->Value(), 25);
  MoveTo({350, 330});  // off the rect vertically: the drag still steers it
  EXPECT_FLOAT_EQ(s->Value(), 75);
  MoveTo({900, 300});
  // The pointer is far past the right edge at 400, so the value stops at 100. Releasing at the
  // same point changes nothing, and the list below holds no fourth report.
  Up({900, 300});
  EXPECT_FLOAT_EQ(s->Value(), 100);
  EXPECT_EQ(seen, (std::vector<float>{25, 75, 100}));
  EXPECT_FLOAT_EQ(Get<Image>("/Canvas/Slider/Fill")->fillAmount, 1);

  s->interactable = false;
  // The left edge would set 0 if the slider still took input.
  Click({200, 300});
  EXPECT_FLOAT_EQ(s->Value(), 100);
}

// The limit holds on loading (1.5 becomes 1) and on compound assignment, where each result is
// clamped before the next step starts from it.
TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
      UiObject("Bar", 300, 300, 200, 20, R"({"type": "Image", "imageType": "filled", "fillAmount": 1.5})")))));
  auto* bar = Get<Image>("/Canvas/Bar");
  EXPECT_EQ(bar->fillAmount, 1);
  bar->fillAmount = 0.25f;
  bar->fillAmount += 0.5f;
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.75f);
  // Three sums of 1/12 may end a rounding error away from 1, but the fourth goes clearly past it
  // and is clamped, so the exact comparison below is sound.
  for (int i = 0; i < 4; ++i) bar->fillAmount += 1.0f / 12;  // a quarter needs three; the fourth overshoots
  EXPECT_TRUE(bar->fillAmount == 1);
  bar->fillAmount -= 3;
  EXPECT_EQ(bar->fillAmount, 0);
  Vec2 lo, hi;
  bar->fillAmount = 0.25f;
  // Corners are measured from the centre of the 200 x 20 rect: a quarter of the width is 50, so
  // the filled part runs from -100 to -50 at full height.
  bar->FilledRect(lo, hi);
  EXPECT_EQ(lo, Vec2(-100, -10));
  EXPECT_EQ(hi, Vec2(-50, 10));
}

TEST_F(UiTest, InputFieldsAndDropdownsKeepTheirLabels) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
      UiObject(
          "Name", 300, 300, 200, 40,
          R"({"type": "Image"}, {"type": "InputField", "characterLimit": 5, "text": "Ann", "textComponent": "/Canvas/Name/Label"})",
          UiChild("Label", 0, 0, 200, 40, R"({"type": "Text", "raycastTarget": false})")) +
      "," +
      UiObject(
          "Gender", 300, 500, 200, 40,
          R"({"type": "Image"}, {"type": "Dropdown", "options": ["Male", "Female"], "value": 1, "captionText": "/Canvas/Gender/Caption"})",
          UiChild("Caption", 0, 0, 200, 40, R"({"type": "Text", "raycastTarget": false})"))))));
  auto* field = Get<InputField>("/Canvas/Name");
  auto* label = Get<Text>("/Canvas/Name/Label");
  EXPECT_EQ(label->text, "Ann");
  // Cut to the limit of 5 characters, and the linked label must show the cut text, not the one
  // passed in.
  field->SetText("Johnathan");
  EXPECT_EQ(field->text, "Johna");
  EXPECT_EQ(label->text, "Johna");
  Click({300, 300});
  EXPECT_TRUE(field->IsFocused());

  auto* drop = Get<Dropdown>("/Canvas/Gender");
  EXPECT_EQ(Get<Text>("/Canvas/Gender/Caption")->text, "Female");
  // There are two options, so 7 is past the last index and the value remains 1.
  drop->SetValue(7);
  EXPECT_EQ(drop->Value(), 1);
  drop->interactable = false;
  Click({300, 500});
  EXPECT_FALSE(drop->IsExpanded());
  drop->interactable = true;
  Click({300, 500});
  EXPECT_TRUE(drop->IsExpanded());
  // Choosing an option does two things: it updates the caption and closes the list opened by the
  // click.
  drop->Select(0);
  EXPECT_EQ(Get<Text>("/Canvas/Gender/Caption")->text, "Male");
  EXPECT_FALSE(drop->IsExpanded());
}

TEST_F(UiTest, GenericSpritesLoadAndBadOnesAreReported) {
  std::vector<Diagnostic> errors;
  ASSERT_TRUE(E().Assets().LoadFile("ui.assets.json", errors));
  for (const char* name : {"WhiteRect", "Circle", "RoundedPanel", "RoundedButton", "Triangle"})
    EXPECT_NE(E().Assets().Find<Sprite>(name), nullptr) << name;
  const Sprite* button = E().Assets().Find<Sprite>("RoundedButton");
  EXPECT_EQ(button->shape, SpriteShape::RoundedRect);
  EXPECT_TRUE(button->gradient.enabled);
  EXPECT_EQ(button->FillAt(1), Color::White());

  // `body` is pasted into an otherwise valid sprite entry, so it is the cause of the failure.
  // `message` is only a part of the expected diagnostic, which leaves the rest of its wording
  // free.
  struct Bad {
    const char* body;
    const char* message;
  } bad[] = {
      {R"("shape": "polygon", "points": [[0, 0], [1, 1]])", "at least 3 points"},
      {R"("shape": "polygon", "points": [[0, 0], [2, 0], [0, 1]])", "from 0 to 1"},
      {R"("gradient": {"top": "#ffffff"})", "gradient"},
      {R"("shape": "star")", "unknown value \"star\""},
      {R"("size": [0, 10])", "size must be positive"},
  };
  int n = 0;
  for (const auto& b : bad) {
    SCOPED_TRACE(b.body);
    std::string dir = testing_support::TempDir("sprites");
    std::string file = "bad" + std::to_string(n++) + ".assets.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the database reads it.
    std::ofstream(dir + "/" + file) << R"({"assets": [{"kind": "sprite", "name": "S", )" << b.body << "}]}";
    AssetDb db(dir);
    // The vector is shared by all cases, and errors[0] must come from this one.
    errors.clear();
    EXPECT_FALSE(db.LoadFile(file, errors));
    // Stops the test here if nothing was reported, as the next line reads the first entry.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(FormatDiagnostic(errors[0]).find(b.message), std::string::npos) << FormatDiagnostic(errors[0]);
  }
}

}  // namespace
