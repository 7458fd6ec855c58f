// Scaled and real time, timed calls and timed sequences.
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Probe;

namespace {

// Each test starts with one probe on /A and an empty call list. Calls() is shared by the probes
// and the sequences below, so its order shows who ran first.
struct Clock : testing_support::EngineTest {
  Probe* probe = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    TypeOf<Probe>();
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})"));
    probe = Find("/A")->GetComponent<Probe>();
    // Let the first frame pass before emptying the list, so entries made while the scene starts up
    // do not mix with those a test expects.
    Frames(1);
    Calls().clear();
  }

  // Notes "begin", waits once, then notes "end". The seconds are ignored for a frame wait, and any
  // kind other than Real or Frame becomes a scaled wait.
  Sequence Waits(WaitState::Kind kind, double s) {
    Calls().push_back("begin");
    if (kind == WaitState::Kind::Real) co_await Wait::RealSeconds(s);
    else if (kind == WaitState::Kind::Frame) co_await Wait::Frame();
    else co_await Wait::Seconds(s);
    Calls().push_back("end");
  }
};

// Ten frames of 0.1 s are 1 s of real time but 0.5 s of scaled time, so the clocks drift apart by
// 0.5. The frame in SetUp ran before the scale was changed and adds nothing to the gap.
TEST_F(Clock, ScaledTimeFollowsTheScaleAndRealTimeDoesNot) {
  E().GetTime().SetTimeScale(0.5f);
  Frames(10, 0.1f);
  EXPECT_NEAR(E().GetTime().RealTimeSinceStart() - E().GetTime().TimeSinceStart(), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(E().GetTime().DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(E().GetTime().UnscaledDeltaTime(), 0.1f);
}

struct ScaleCase {
  float scale;
  double realSeconds;
  bool timedCallRan, scaledWaitEnded;
};

// At scale 1, 2.1 s passes the 2 s delay. At 0.0001, 30 real seconds are only 0.003 scaled ones,
// so neither the call nor the wait may finish.
TEST_F(Clock, TimedCallsAndScaledWaitsStandStillAtZeroAndCrawlAtATenThousandth) {
  for (ScaleCase c :
       {ScaleCase{1, 2.1, true, true}, ScaleCase{0, 30, false, false}, ScaleCase{0.0001f, 30, false, false}}) {
    SCOPED_TRACE(c.scale);
    // Loads the scene again, so each case gets its own probe with no ticks and an empty call list.
    SetUp();
    E().GetTime().SetTimeScale(c.scale);
    probe->Invoke("Tick", 2);
    probe->StartSequence(Waits(WaitState::Kind::Scaled, 2), "scaled");
    E().Advance(c.realSeconds, 1.0f / 60);
    EXPECT_EQ(probe->ticks == 1, c.timedCallRan);
    EXPECT_EQ(Calls().back() == "end", c.scaledWaitEnded);
  }
}

TEST_F(Clock, RealTimeWaitsRunWhileTheScaleIsZero) {
  E().GetTime().SetTimeScale(0);
  probe->StartSequence(Waits(WaitState::Kind::Real, 3), "countdown");
  // Stops just short of the 3 s wait; the next 0.2 s carries it past.
  E().Advance(2.9, 0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"begin"}));
  E().Advance(0.2, 0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"begin", "end"}));
}

TEST_F(Clock, NoFixedStepsAtScaleZeroAndFiftyASecondOtherwise) {
  double before = E().GetTime().FixedTime();
  E().GetTime().SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(E().GetTime().FixedTime(), before);
  E().GetTime().SetTimeScale(1);
  Frames(60);
  // Sixty frames make one second, or fifty steps of 0.02 s. The tolerance allows one step more or
  // less, depending on what was left over before the first frame.
  EXPECT_NEAR(E().GetTime().FixedTime() - before, 1.0, 0.021);
}

TEST_F(Clock, ATimedCallNeverRunsInTheFrameThatScheduledIt) {
  probe->Invoke("Tick", 0);
  EXPECT_EQ(probe->ticks, 0);
  Frames(1);
  EXPECT_EQ(probe->ticks, 1);
}

TEST_F(Clock, RepeatingCallsRepeatUntilCancelled) {
  probe->InvokeRepeating("Tick", 0.5f, 0.25f);
  // Slightly over one second, so rounding in the summed 0.01 s frames cannot miss the call due at
  // 1.0; the next is not due until 1.25.
  E().Advance(1.01, 0.01f);
  EXPECT_EQ(probe->ticks, 3);  // at 0.5, 0.75, 1.0
  probe->CancelInvoke();
  E().Advance(1, 0.01f);
  EXPECT_EQ(probe->ticks, 3);
}

TEST_F(Clock, InvokeOfAnUnknownHandlerLogsAndSchedulesNothing) {
  probe->Invoke("Nope", 1);
  EXPECT_EQ(LogCount("no handler 'Nope'"), 1u);
  EXPECT_FALSE(probe->IsInvoking());
}

// The part before the first co_await runs inside StartSequence itself, which is why "begin" is
// there before any frame.
TEST_F(Clock, ASequenceRunsToItsFirstWaitAtOnceAndResumesOnALaterFrame) {
  probe->StartSequence(Waits(WaitState::Kind::Frame, 0), "f");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"begin", "end"}));
  // A zero-second wait is also the next frame, not this one.
  Calls().clear();
  probe->StartSequence(Waits(WaitState::Kind::Scaled, 0), "zero");
  EXPECT_EQ(Calls().size(), 1u);
  Frames(1);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Clock, DeactivationStopsSequencesButNotTimedCalls) {
  probe->StartSequence("Waiter");
  probe->Invoke("Tick", 0.5f);
  Find("/A")->SetActive(false);
  // About two seconds, long enough for both the 0.5 s call and the end of Waiter, had it gone on.
  Frames(120);
  EXPECT_EQ(probe->ticks, 1);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a.Waiter end"), 0);
  EXPECT_EQ(E().Sequences().CountFor(*probe), 0u);
}

TEST_F(Clock, StartingASequenceOnAnInactiveObjectIsRefusedWithALogLine) {
  Find("/A")->SetActive(false);
  // An id of 0 means that no sequence was started.
  EXPECT_EQ(probe->StartSequence("Waiter"), 0u);
  EXPECT_EQ(LogCount("not started"), 1u);
}

// A sequence that deactivates its own object finishes the step it is in.
TEST_F(Clock, ASequenceThatDeactivatesItsObjectEndsAfterThatStep) {
  // The probe comes in as a parameter because parameters are copied into the coroutine's own
  // frame; captures would stay in the lambda object.
  auto seq = [](Probe* p) -> Sequence {
    co_await Wait::Frame();
    p->Owner().SetActive(false);
    Calls().push_back("after deactivation");
    co_await Wait::Frame();
    Calls().push_back("never");
  };
  probe->StartSequence(seq(probe), "self");
  // One frame to resume and deactivate, and two more in which "never" would show up if the
  // sequence were still alive. OnDisable comes first in the list because it runs inside SetActive.
  Frames(3);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.OnDisable", "after deactivation"}));
}

// Counts live instances through a pointer, so the int must outlive each tracker.
struct Tracker {
  int* alive;
  explicit Tracker(int* a) : alive(a) { ++*alive; }
  ~Tracker() { --*alive; }
};

// The 100 s wait cannot end in one frame, so the count drops back to 0 only if the suspended
// coroutine is destroyed along with its locals.
TEST_F(Clock, SequencesEndWithTheirComponentAndRunTheirLocalDestructors) {
  int alive = 0;
  auto seq = [](int* a) -> Sequence {
    Tracker t(a);
    co_await Wait::Seconds(100);
  };
  probe->StartSequence(seq(&alive), "long");
  EXPECT_EQ(alive, 1);
  E().Destroy(&probe->Owner());
  Frames(1);
  EXPECT_EQ(alive, 0);
}

// The throw comes after the first wait, so it happens while the engine resumes the sequence, not
// inside StartSequence. Waiter runs on the same component and must still reach its end.
TEST_F(Clock, AnExceptionInASequenceStepIsLoggedAndEndsOnlyThatSequence) {
  auto bad = []() -> Sequence {
    co_await Wait::Frame();
    throw std::out_of_range("index 3");
  };
  probe->StartSequence(bad(), "bad");
  probe->StartSequence("Waiter");
  E().Advance(1.1);
  EXPECT_EQ(LogCount("IndexOutOfRange in Probe.sequence bad on /A: index 3"), 1u);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a.Waiter end"), 1);
}

}  // namespace
