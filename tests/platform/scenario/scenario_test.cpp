// The scenario language: commands drive the engine, expectations report
// file, line, expected and actual, and a run reports every failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/runtime/engine.h"
#include "platform/scenario/scenario.h"
#include "platform/scenario/script.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;

namespace {

struct Scenarios : ::testing::Test {
  std::string dir;
  void SetUp() override {
    TypeOf<testing_support::Probe>();
    dir = testing_support::TempDir("scn");
    std::ofstream(dir + "/s.json") << R"({"name": "S", "objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a", "count": 2}]},
      {"name": "B", "active": false}]})";
  }
  // A new runner is built for each call, so nothing held in a runner passes from one script to the
  // next. The folder argument is what lets `load s.json` find the fixture's file.
  ScenarioResult Run(const std::string& text) {
    ScenarioOptions o;
    o.assetsDir = testing_support::SourceDir() + "/assets";
    ScenarioRunner r(o);
    return r.RunText(text, "t.scn", dir);
  }
};

TEST_F(Scenarios, ScriptWordsHonourQuotesEscapesAndComments) {
  // Two layers of escapes meet here: `\\n` reaches the parser as a backslash and an n, which it
  // turns into a line break inside the word, while a plain `\n` ends a script line.
  auto lines =
      ParseScript("expect text /A \"Well Done. \\n it \\\"is\\\" out\"  # note\n\n  # only a comment\nframes 3");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"expect", "text", "/A", "Well Done. \n it \"is\" out"}));
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(ParseScript("expect log \"open").at(0).error, "unclosed quote");
}

TEST_F(Scenarios, APassingScriptCountsItsCommandsAndExpectations) {
  auto r = Run(R"(
load s.json
expect scene S
expect field /A#Probe.count 2
call /A#Probe.SetCount 5
expect field /A#Probe.count 5
set /A#Probe.speed 0.75
expect field /A#Probe.speed 0.75
call /B#SceneObject.SetActive true
expect active /B true
prefs int Level 3
expect pref int Level 3
expect pref string Missing (absent)
wait 0.5
expect timescale 1
call /A#Probe.Say "two words"
expect log "Scene \"S\" loaded"
expect nolog "nothing like this"
)");
  for (const auto& f : r.failures) ADD_FAILURE() << f;
  // Ten lines of the script begin with `expect`; the other commands are not in this count. Adding
  // an expectation above means raising it.
  EXPECT_EQ(r.expectations, 10);
}

TEST_F(Scenarios, FailuresNameTheLineAndTheExpectedAndActualValuesAndTheRunGoesOn) {
  auto r = Run(
      "load s.json\nexpect field /A#Probe.count 3\nexpect active /B true\nbogus\nexpect field /Nope#Probe.count 1\n");
  ASSERT_EQ(r.failures.size(), 4u);
  EXPECT_EQ(r.failures[0], "t.scn:2: /A#Probe.count: expected 3, got 2");
  EXPECT_EQ(r.failures[1], "t.scn:3: active /B: expected true, got false");
  EXPECT_EQ(r.failures[2], "t.scn:4: unknown command 'bogus'");
  EXPECT_EQ(r.failures[3], "t.scn:5: no object at /Nope");
}

TEST_F(Scenarios, AFieldCanBeExpectedWithinATolerance) {
  auto r = Run(R"(
load s.json
set /A#Probe.speed 0.75
expect field /A#Probe.speed 1 within 0.25
expect field /A#Probe.speed 1 within 0.2
expect field /A#Probe.speed 1 within -1
expect field /A#Probe.speed 1 inside 0.5
expect field /B#Transform.localPosition [0.5,-0.5,0] within 0.5
expect field /B#Transform.localPosition [0.5,-0.5,0] within 0.4
)");
  ASSERT_EQ(r.failures.size(), 4u);
  EXPECT_EQ(r.failures[0], "t.scn:5: /A#Probe.speed: expected 1 within 0.2, got 0.75");
  EXPECT_NE(r.failures[1].find("t.scn:6: usage: expect field"), std::string::npos);
  EXPECT_NE(r.failures[2].find("t.scn:7: usage: expect field"), std::string::npos);
  EXPECT_EQ(r.failures[3].rfind("t.scn:9: /B#Transform.localPosition: expected [0.5,-0.5,0] within 0.4", 0), 0u);
}

TEST_F(Scenarios, ErrorLinesInTheLogFailTheScenarioUnlessAllowed) {
  auto r = Run("load s.json\ncall /A#Probe.Throw\n");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_NE(r.failures[0].find("error logged: MissingReference in Probe.Throw"), std::string::npos);
  // The same call passes once errors are allowed, and the logcount line shows that the error was
  // still logged, not silenced.
  EXPECT_TRUE(
      Run("errors allowed\nload s.json\ncall /A#Probe.Throw\nexpect logcount \"MissingReference\" 1\n").Passed());
}

TEST_F(Scenarios, EachScenarioGetsAFreshSettingsStore) {
  // Both scripts run against the same folder, so a store kept there would let the second one read
  // 9. The extra frame gives the first store time to write.
  EXPECT_TRUE(Run("prefs int Level 9\nframes 1\n").Passed());
  EXPECT_TRUE(Run("expect pref int Level (absent)\n").Passed());
}

// Lines a script must refuse, each with the file and line: scripts that
// would never end, and words that used to pass for something they are not.
TEST_F(Scenarios, RefusedLinesNameTheFileAndLine) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"wait 1e300", "more than 100000 frames"},
      {"frames 2000000000", "more than 100000"},
      {"dt 1e-46", "dt takes seconds in (0, 1]"},
      {"dt 0", "dt takes seconds in (0, 1]"},
      {"dt 1.5", "dt takes seconds in (0, 1]"},
      {"dt nan", "dt takes seconds in (0, 1]"},
      {"key sideways escape", "'sideways' is not down|up"},
      {"expect timescale abc", "expect timescale takes a number"},
      {"expect childcount /A abc", "expect childcount takes a count"},
      {"expect logcount \"x\" abc", "expect logcount takes a count"},
      {"expect active /A maybe", "'maybe' is not true|false"},
      {"expect exists /A maybe", "'maybe' is not true|false"},
      {"expect pref double Level 1", "'double' is not int|float|string"},
      {"platform ios", "'ios' is not android|desktop"},
      {"errors maybe", "'maybe' is not allowed"},
      {"drag /A onto /A", "'onto' is not to"},
      {"shot ../escape", "shot names are plain file names"},
      {"shot /tmp/escape", "shot names are plain file names"},
      {"click 1e39,5", "the point 1e39,5 is too far off the screen"},
  };
  for (const auto& c : cases) {
    auto r = Run(std::string("load s.json\n") + c.line + "\n");
    ASSERT_EQ(r.failures.size(), 1u) << c.line;
    EXPECT_EQ(r.failures[0].rfind("t.scn:2: ", 0), 0u) << r.failures[0];
    EXPECT_NE(r.failures[0].find(c.says), std::string::npos) << r.failures[0];
  }
}

TEST_F(Scenarios, ATinyFrameTimeStillCannotMakeAWaitEndless) {
  // The dt is accepted, being above zero, so it is the wait that fails: 1 s would take 1e30
  // frames.
  auto r = Run("dt 1e-30\nwait 1\n");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_NE(r.failures[0].find("t.scn:2: wait 1 at dt"), std::string::npos) << r.failures[0];
  EXPECT_TRUE(Run("dt 0.001\nwait 100\n").Passed());  // exactly the cap
}

// A script holds at most an hour of play, every frame counting at least
// 1/60 s: one over it is refused at the line that goes past, before any of
// it runs (a 4 MiB script could otherwise hold days of frames).
TEST_F(Scenarios, AScriptHoldingMoreThanAnHourOfPlayIsRefusedBeforeItRuns) {
  // At 1/60 s a frame, two of these lines come to about 3333 s and the third brings 5000 s, so the
  // third is the one named.
  std::string hundredThousand;
  for (int i = 0; i < 3; ++i) hundredThousand += "frames 100000\n";
  // Input commands use up frames too. At dt 0.5 the hour is 7200 frames, so `frames 181` after
  // `frames 7000` goes over only if the click, drag and touches between them take at least 20. At
  // the default dt the hour is 216000 frames: `key down` takes one, which leaves room for 215999
  // and no more.
  struct Case {
    std::string script;
    int line;  // the line named, 0: within the budget
  } cases[] = {
      {"expect scene Nowhere\n" + hundredThousand, 4},
      {"dt 1e-6\n" + hundredThousand, 4},  // a tiny dt buys no more frames
      {"dt 1\nwait 3601\n", 2},
      {"dt 0.5\nframes 7201\n", 2},
      {"dt 0.5\nframes 7000\nclick 10,10\ndrag 10,10 to 20,20\ntouch down 1 5,5\ntouch move 1 9,9\nframes 181\n", 7},
      {"dt 0.5\nframes 7000\nclick 10,10\ndrag 10,10 to 20,20\ntouch down 1 5,5\ntouch move 1 9,9\ntouch up 1\n", 0},
      {"dt 1\nwait 3600\n", 0},                                         // exactly the hour
      {"key down a\nframes 100000\nframes 100000\nframes 15999\n", 0},  // the hour at the default dt
      {"key down a\nframes 100000\nframes 100000\nframes 16000\n", 4},
      {"frames 2000000000\nframes 100000\n", 0},  // a refused line counts nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = Run(c.script);
    if (c.line == 0) {
      // A refused line still counts as a command, as in the script that opens with `frames
      // 2000000000`.
      EXPECT_EQ(r.commands, int(std::count(c.script.begin(), c.script.end(), '\n')));
      for (const auto& f : r.failures) EXPECT_EQ(f.find("an hour of play"), std::string::npos) << f;
      continue;
    }
    // A single failure shows that nothing ran, since `expect scene Nowhere` would have added its
    // own.
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(
        r.failures[0].rfind("t.scn:" + std::to_string(c.line) + ": the script holds more than an hour of play", 0), 0u)
        << r.failures[0];
    EXPECT_EQ(r.commands, 0);
  }
}

TEST_F(Scenarios, AnEmptyScriptADirectoryOrAMissingFileIsAFailure) {
  struct Case {
    std::string path, says;
  } cases[] = {
      {dir + "/empty.scn", "empty.scn:1: the script has no commands"},
      {dir + "/comments.scn", "comments.scn:1: the script has no commands"},
      {dir, "is a directory, not a script"},
      {dir + "/missing.scn", "cannot open the file"},
  };
  { std::ofstream empty(dir + "/empty.scn"); }
  std::ofstream(dir + "/comments.scn") << "# nothing but a note\n\n";
  ScenarioOptions o;
  o.assetsDir = testing_support::SourceDir() + "/assets";
  ScenarioRunner runner(o);
  for (const auto& c : cases) {
    auto r = runner.RunFile(c.path);
    ASSERT_EQ(r.failures.size(), 1u) << c.path;
    EXPECT_NE(r.failures[0].find(c.says), std::string::npos) << r.failures[0];
  }
}

}  // namespace

namespace {

// An id must go down before it moves or lifts, and cannot go down twice. The form of a line is
// checked first: `touch up 1 10,10` gets the usage text, not the complaint about a missing touch
// down.
TEST_F(Scenarios, MistakenTouchesFailWithTheirLine) {
  struct Case {
    const char* script;
    const char* failure;  // a part of the one failure
  } cases[] = {
      {"touch down 0 10,10\n", "touch ids are 1 to 10, got 0"},
      {"touch down 11 10,10\n", "touch ids are 1 to 10, got 11"},
      {"touch down one 10,10\n", "touch ids are 1 to 10, got one"},
      {"touch up 3\n", "t.scn:1: touch up 3 without touch down"},
      {"touch move 2 10,10\n", "touch move 2 without touch down"},
      {"touch down 1 10,10\ntouch down 1 20,20\n", "t.scn:2: touch 1 is already down"},
      {"touch press 1 10,10\n", "usage: touch down ID"},
      {"touch down 1\n", "usage: touch down ID PATH|X,Y"},
      {"touch up 1 10,10\n", "usage: touch up ID"},
      {"expect axis Horizontal 1\n", "axis Horizontal: expected 1, got 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = Run(c.script);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_NE(r.failures[0].find(c.failure), std::string::npos) << r.failures[0];
  }
  EXPECT_TRUE(Run("touch down 1 10,10\ntouch down 2 30,30\ntouch up 1\ntouch move 2 40,40\ntouch up 2\n").Passed());
}

}  // namespace

namespace {

// `expect seen` and `expect apart` in a small world: a camera high behind
// a body looking down at it, a lintel across the line between them, one
// person far off to the side and one behind the camera, each with a clear
// line to the camera.
TEST_F(Scenarios, SeenAndApartSayWhatIsInTheWayAndHowFar) {
  // The line from the camera to the body's centre falls 5.1 over a run of 6, about 40 degrees,
  // which the camera's rotation matches. At z = -1.8, the lintel's far face, it is at y = 6 - 5.1
  // * 4.2 / 6 = 2.43, between the lintel's 2.2 and 2.6. Moving any of the three can break the
  // test.
  std::ofstream(dir + "/sight.json") << R"({"name": "Sight", "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 6, -6], "rotation": [40, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "Body", "position": [0, 0.9, 0], "scale": [0.6, 1.8, 0.6], "components": [{"type": "MeshRenderer"}]},
    {"name": "Friend", "position": [0.6, 0, 0.8]},
    {"name": "Aside", "position": [30, 0.9, 0], "components": [{"type": "MeshRenderer"}]},
    {"name": "Behind", "position": [0, 6, -12], "components": [{"type": "MeshRenderer"}]},
    {"name": "Lintel", "position": [0, 2.4, -2], "scale": [3, 0.4, 0.4], "components": [{"type": "MeshRenderer"}]}]})";
  auto r = Run(R"(
load sight.json
expect seen /Body false
expect seen /Body true
expect apart /Body /Friend 1.2
expect apart /Body /Friend 0.9
call /Lintel#SceneObject.SetActive false
expect seen /Body true
expect seen /Body maybe
expect apart /Body /Friend far
expect apart /Body /Nobody 1
expect seen /Aside false
expect seen /Behind false
expect seen /Aside true
expect seen /Behind true
)");
  ASSERT_EQ(r.failures.size(), 7u);
  EXPECT_EQ(r.failures[0], "t.scn:4: seen /Body: expected true, got false (behind /Lintel)");
  // The offsets of 0.6 in x and 0.8 in z give exactly 1. The 0.9 difference in height would make
  // it about 1.35, so height is left out of the distance.
  EXPECT_EQ(r.failures[1], "t.scn:5: apart /Body /Friend: expected at least 1.2, got 1.000000");
  EXPECT_NE(r.failures[2].find("t.scn:9:"), std::string::npos) << r.failures[2];
  EXPECT_EQ(r.failures[3], "t.scn:10: expect apart takes a distance, got far");
  EXPECT_EQ(r.failures[4], "t.scn:11: no object at /Nobody");
  EXPECT_EQ(r.failures[5], "t.scn:14: seen /Aside: expected true, got false (off the screen)");
  EXPECT_EQ(r.failures[6], "t.scn:15: seen /Behind: expected true, got false (off the screen)");
}

}  // namespace
