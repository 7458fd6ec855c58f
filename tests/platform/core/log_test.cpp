// The log over long runs: memory stays bounded, counts stay exact, and only
// the guard's repeated caught errors are held back.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Probe;

namespace {

// The counts must survive the loss of old lines: the loop writes far more than the log keeps, and
// each total still covers lines that are gone.
TEST(LogRing, KeepsRecentLinesAndExactCountsOverALongRun) {
  Log log;
  log.SetEcho(false);
  log.Write(LogLevel::Info, "Scene \"Home\" loaded");
  // Taken after the "Home" line, so "loaded" counts 1 from the start but 0 from here.
  size_t mark = log.Mark();
  // Three times the kept amount plus 17, so old lines are dropped repeatedly and the run does not
  // end on a multiple of the capacity.
  const size_t n = 3 * Log::kRecentLines + 17;
  for (size_t i = 0; i < n; ++i) log.Write(LogLevel::Info, "Brushing");
  log.Write(LogLevel::Error, "Something broke");
  EXPECT_EQ(log.Lines().size(), Log::kRecentLines);
  EXPECT_EQ(log.LineCount(), n + 2);
  EXPECT_EQ(log.Lines().back().text, "Something broke");
  // A position counts all lines ever written, not places in the kept list. The last ten lines are
  // nine "Brushing" and the error, hence 9.
  struct Case {
    const char* needle;
    size_t from, want;
  } cases[] = {
      {"Brushing", 0, n}, {"Brushing", mark, n},
      {"loaded", 0, 1},   {"loaded", mark, 0},
      {"broke", mark, 1}, {"Brushing", log.LineCount() - 10, 9},  // still among the recent lines
  };
  for (const auto& c : cases) EXPECT_EQ(log.Count(c.needle, c.from), c.want) << c.needle << " from " << c.from;
  EXPECT_EQ(log.ErrorCount(mark), 1u);
}

TEST(LogRing, LinesWrittenOnPurposeAreNeverHeldBack) {
  Log log;
  log.SetEcho(false);
  for (int i = 0; i < 500; ++i) log.Write(LogLevel::Error, "Singleton error");
  EXPECT_EQ(log.Count("Singleton error"), 500u);
  EXPECT_EQ(log.LineCount(), 500u);
}

// The time is passed in by the caller, so no real waiting is needed.
TEST(LogRing, RepeatedGuardErrorsAreReportedOnceThenAsACountEverySecond) {
  Log log;
  log.SetEcho(false);
  // The loop includes frame 180 on purpose: it is the call at 3.0 s that brings the fourth report.
  // Each report after the first covers 60 calls, such as frames 1 to 60.
  for (int frame = 0; frame <= 180; ++frame) log.WriteRepeated("MissingReference in A.Update on /A", frame / 60.0);
  log.WriteRepeated("MissingReference in B.Update on /B", 3.0);    // another text goes out at once
  EXPECT_EQ(log.Count("MissingReference in A.Update on /A"), 4u);  // 0 s, then 1, 2 and 3 s
  EXPECT_EQ(log.Count("(60 times since the last report)"), 3u);
  EXPECT_EQ(log.Count("MissingReference in B.Update"), 1u);
}

struct GuardFlood : testing_support::EngineTest {};

TEST_F(GuardFlood, BrokenDataThatThrowsEveryFrameDoesNotFloodTheLog) {
  TypeOf<Probe>();
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "B", "components": [{"type": "Probe", "label": "b"}]},
    {"name": "C", "components": [{"type": "Probe", "label": "c",
       "onPoke": [{"target": "/B#Probe", "method": "Throw"}]}]}]})"));
  Probe* c = Find("/C")->GetComponent<Probe>();
  for (int i = 0; i < 600; ++i) {  // ten seconds
    c->Poke();
    Frames(1);
  }
  // Reports at about 0, 1, ... 9 s make ten; rounding in the summed frame times may let an
  // eleventh in. The first one carries no repeat count, hence lines - 1 below.
  size_t lines = LogCount("MissingReference in Probe.Throw on /B");
  EXPECT_GE(lines, 10u);
  EXPECT_LE(lines, 11u);
  EXPECT_EQ(LogCount("times since the last report"), lines - 1);
}

}  // namespace
