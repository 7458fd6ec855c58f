#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;
using Strings = std::vector<std::string>;

namespace {

// Gives the quoted text followed by the attributes that are set, in a fixed order: colour, link,
// b, i, size. The expected strings must keep that order, whatever the order of the tags.
std::string Describe(const TextRun& r) {
  std::string s = "'" + r.text + "'";
  if (r.hasColor) {
    char hex[16];
    // Rounds rather than cuts, so that a channel stored as 128/255 comes back as 80 in hex even if
    // the float falls slightly short.
    auto b = [](float f) { return int(std::lround(f * 255)); };
    std::snprintf(hex, sizeof hex, " #%02x%02x%02x%02x", b(r.color.r), b(r.color.g), b(r.color.b), b(r.color.a));
    s += hex;
  }
  if (!r.link.empty()) s += " link=" + r.link;
  if (r.bold) s += " b";
  if (r.italic) s += " i";
  // The size is cut to a whole number, which is why the case with size 12.5 expects "size=12".
  if (r.size > 0) s += " size=" + std::to_string(int(r.size));
  return s;
}

Strings Describe(const std::vector<TextRun>& runs) {
  Strings out;
  for (const auto& r : runs) out.push_back(Describe(r));
  return out;
}

TEST(RichText, ParsesColourAndLinkSpansIntoRuns) {
  struct Case {
    const char* source;
    Strings runs;
  } cases[] = {
      {"plain words", {"'plain words'"}},
      {"<color=green>Test Completed</color>", {"'Test Completed' #008000ff"}},
      {"a<color=#ff000080>b</color>c", {"'a'", "'b' #ff000080", "'c'"}},
      {"<COLOR=\"Red\">x</color>", {"'x' #ff0000ff"}},
      {"<color=red>r<color=#00f>b</color>r</color>", {"'r' #ff0000ff", "'b' #0000ffff", "'r' #ff0000ff"}},
      {"<link=home>go <color=yellow>home</color></link> now",
       {"'go ' link=home", "'home' #ffff00ff link=home", "' now'"}},
      {"<link=\"a b\">x</link>", {"'x' link=a b"}},
      {"<b>bold <i>both</i></b><size=30>big</size>", {"'bold ' b", "'both' b i", "'big' size=30"}},
      {"<size=24px>px</size> <size=12.5>half</size>", {"'px' size=24", "' '", "'half' size=12"}},
      {"<size=-3>neg</size><size=3em>em</size>", {"'<size=-3>neg</size><size=3em>em</size>'"}},
      {"<color=#ff0000>unclosed", {"'unclosed' #ff0000ff"}},
      {"1 < 2 and <unknown>x</unknown>", {"'1 < 2 and <unknown>x</unknown>'"}},
      {"</color>stray <color=nocolor>x</color>", {"'</color>stray <color=nocolor>x</color>'"}},
      {"<link=>empty</link> <size=big>s</size>", {"'<link=>empty</link> <size=big>s</size>'"}},
      {"", {}},
  };
  // A tag that is unknown or has a bad value stays in the text together with its closing tag, and
  // joins its surroundings in one run. An unclosed tag holds to the end, and closing an inner
  // colour brings the outer one back. The source is printed on failure to tell the cases apart.
  for (const auto& c : cases) EXPECT_EQ(Describe(ParseRichText(c.source)), c.runs) << c.source;
}

const char* kLinks = "Visit <link=home>home</link> or <link=shop>the shop</link>";

// The label is 400 x 100 around (400, 400), 20-pixel glyphs 11 wide on
// lines 24 high from the top left: line one spans y 426..450.
std::string LinkScene(const std::string& textFields) {
  // Extra fields are pasted right after the text's closing quote, so they must begin with a comma.
  // The probe's pointer interfaces are off, which leaves just the link notifications in the
  // record.
  return UiScene(OverlayCanvas(UiObject("Label", 400, 400, 400, 100,
                                        R"({"type": "Text", "fontSize": 20, "text": ")" + std::string(kLinks) + "\"" +
                                            textFields + "}," + Probe("label", R"("interfaces": false)"))));
}

TEST_F(UiTest, ClickingALinkNotifiesItsName) {
  ASSERT_TRUE(
      LoadSceneText(LinkScene(R"(, "onLinkClicked": [{"target": "/Canvas/Label#PointerProbe", "method": "Say"}])")));
  auto* label = Get<Text>("/Canvas/Label");
  EXPECT_EQ(label->PlainText(), "Visit home or the shop");
  Strings heard;
  label->onLinkClicked.AddListener([&](std::string name) { heard.push_back(name); });
  // The label's left edge is at 200, and the added 5 lands near the middle of an 11 wide glyph:
  // glyph 7 gives 200 + 77 + 5 = 282. Indices count the visible text, without the tags.
  auto glyphX = [](int i) { return 200 + 11.0f * float(i) + 5; };
  Click({glyphX(7), 438});   // the 'o' of "home"
  Click({glyphX(19), 430});  // the 'h' of "shop"
  Click({glyphX(2), 438});   // "Visit" is no link
  // y 400 is still inside the label, which spans 350 to 450, so it is the line's height that rules
  // this click out.
  Click({glyphX(7), 400});   // below the line
  EXPECT_EQ(Record(), (Strings{"label.Say home", "label.Say shop"}));
  EXPECT_EQ(heard, (Strings{"home", "shop"}));
}

TEST_F(UiTest, PlainTextLabelsHaveNoLinks) {
  ASSERT_TRUE(LoadSceneText(LinkScene(R"(, "richText": false)")));
  auto* label = Get<Text>("/Canvas/Label");
  EXPECT_FALSE(label->HasLinks());
  EXPECT_EQ(label->PlainText(), kLinks);
  int heard = 0;
  label->onLinkClicked.AddListener([&](std::string) { ++heard; });
  // The same spot as the 'o' of "home" in the rich label, where a click would notify.
  Click({282, 438});
  EXPECT_EQ(heard, 0);
}

TEST_F(UiTest, MonospaceLayoutAlignsAndWraps) {
  // 10-pixel glyphs are 5.5 wide and 12 high; the label is 48 high around 0.
  struct Case {
    const char* alignment;
    const char* overflow;
    const char* text;
    float width;
    // Index into the laid out glyphs. A space counts, so glyph 4 of "aaa bbb" is the first 'b'; a
    // line break does not.
    size_t glyph;
    // The glyph's lower left corner, measured from the label's centre with y upwards. The top edge
    // is at 24, so the first line starts at 12 and the second at 0. In the overflow case glyph 4
    // starts at -15 + 4 * 5.5 = 7.
    Vec2 min;
  } cases[] = {
      {"upperLeft", "wrap", "ab", 100, 0, {-50, 12}},
      {"middleCenter", "wrap", "ab", 100, 0, {-5.5f, -6}},
      {"lowerRight", "wrap", "ab", 100, 1, {44.5f, -24}},
      {"upperLeft", "wrap", "aaa bbb", 30, 4, {-15, 0}},     // "bbb" goes to the second line
      {"upperLeft", "overflow", "aaa bbb", 30, 4, {7, 12}},  // one line, past the edge
      {"upperLeft", "wrap", "a\\nb", 100, 1, {-50, 0}},      // JSON "a\nb": a line break has no glyph
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alignment << " " << c.overflow << " '" << c.text << "'");
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Label", 400, 400, c.width, 48,
                 std::string(R"({"type": "Text", "fontSize": 10, "alignment": ")") + c.alignment +
                     R"(", "horizontalOverflow": ")" + c.overflow + R"(", "text": ")" + c.text + "\"}")))));
    auto glyphs = MonospaceTextLayout().Glyphs(*Get<Text>("/Canvas/Label"));
    // Stops before the indexing below if the layout returned too few glyphs.
    ASSERT_GT(glyphs.size(), c.glyph);
    EXPECT_NEAR(glyphs[c.glyph].min.x, c.min.x, 1e-4);
    EXPECT_NEAR(glyphs[c.glyph].min.y, c.min.y, 1e-4);
  }
}

}  // namespace
