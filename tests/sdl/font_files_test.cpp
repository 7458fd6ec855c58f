// Font files are read like every data file: one that is there but cannot
// be used (not a font, empty, a FIFO, a directory) is passed over with one
// line naming it, and the labels draw with the next font found.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "sdl/text_renderer.h"
#include "sdl_test_support.h"

namespace {

// Each case puts one unusable font file in its own temporary directory, rebuilds both renderers
// with that directory ahead of the DejaVu one, and checks the reported problem, the fallback paths
// and the label's pixels. The scene is loaded once and serves every case.
const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu";

struct FontFiles : sdl_test::FrameTest {};

TEST_F(FontFiles, AFontThatCannotBeReadIsNamedOnceAndTheNextFontDraws) {
  if (!std::filesystem::exists(std::string(kDejaVuDir) + "/DejaVuSans.ttf")) GTEST_SKIP() << "needs fonts-dejavu-core";
  struct Case {
    const char* what;
    // Returns void because a failing ASSERT_EQ leaves by a bare return, which ends only the maker,
    // not the test.
    void (*make)(const std::string& path);
    const char* says;
  } cases[] = {
      {"junk", [](const std::string& p) { std::ofstream(p) << "not a font at all"; }, "not a font that can be read"},
      {"empty", [](const std::string& p) { std::ofstream{p}; }, "not a font that can be read"},
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
      {"directory", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a directory"},
  };
  ASSERT_TRUE(LoadSceneText(sdl_test::CanvasScene(
      sdl_test::UiAt("Label", 640, 360, 400, 80,
                     R"({"type": "Text", "text": "Open wide!", "fontSize": 40, "alignment": "middleCenter"})"))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = testing_support::TempDir(std::string("fonts-") + c.what);
    const std::string bad = dir + "/Andika-Regular.ttf";
    c.make(bad);
    // The frame renderer was built on the old text renderer, so it goes before that is replaced.
    frame.reset();
    text->ReleaseTextures();
    text = std::make_unique<sdlfront::TextRenderer>(std::vector<std::string>{dir, kDejaVuDir});
    frame = std::make_unique<sdlfront::FrameRenderer>(screen->Renderer(), *text);
    ASSERT_EQ(text->FontProblems().size(), 1u);
    // rfind from position 0 can match only at the start, so this checks a prefix and leaves the
    // message's ending free.
    EXPECT_EQ(text->FontProblems()[0].rfind("font " + bad + ": " + c.says, 0), 0u) << text->FontProblems()[0];
    EXPECT_EQ(text->FontPath(), std::string(kDejaVuDir) + "/DejaVuSans.ttf");
    EXPECT_EQ(text->BoldFontPath(), std::string(kDejaVuDir) + "/DejaVuSans-Bold.ttf");
    Draw();
    // The 400 x 80 label centred at (640, 360) spans x 440 to 840 and y 320 to 400.
    int lit = 0;
    for (int y = 320; y < 400; ++y)
      for (int x = 440; x < 840; ++x) lit += !sdl_test::IsBlack(screen->Pixel(x, y));
    EXPECT_GT(lit, 300) << "the label draws with the fallback font";
  }
}

}  // namespace
