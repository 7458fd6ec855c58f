// An event whose call fires the same event again stops at a fixed depth
// with one error line naming the call, instead of overflowing the stack.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Probe;

namespace {

// The call log is reached through a free function, not held by the fixture, so it is emptied for
// every test. TypeOf<Probe>() comes before any scene text that names the Probe type is loaded.
struct Reentry : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    TypeOf<Probe>();
    Calls().clear();
  }
};

TEST_F(Reentry, AnEventThatFiresItselfStopsWithOneErrorNamingTheCall) {
  struct Case {
    const char* name;
    const char* calls;
    const char* names;
  } cases[] = {
      {"direct", R"([{"target": "/C#Probe", "method": "Poke"}])", "through Probe.Poke on /C"},
      {"after another call",
       R"([{"target": "/A#Probe", "method": "Say", "arg": "x"}, {"target": "/C#Probe", "method": "Poke"}])",
       "through Probe.Poke on /C"},
      {"twice in one event", R"([{"target": "/C#Probe", "method": "Poke"}, {"target": "/C#Probe", "method": "Poke"}])",
       "through Probe.Poke on /C"},
  };
  // Each case splices its call list into the onPoke field of the probe on C. Every list pokes C
  // again, so each Poke fires the event that called it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    E().GetLog().Clear();
    ASSERT_TRUE(LoadSceneText(std::string(R"({"name": "T", "objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
      {"name": "C", "components": [{"type": "Probe", "label": "c", "onPoke": )") +
                              c.calls + "}]}]}"));
    Frames(1);
    Calls().clear();
    Find("/C")->GetComponent<Probe>()->Poke();
    EXPECT_EQ(LogCount("Event stopped"), 1u);
    EXPECT_EQ(LogCount(c.names), 1u);
    size_t pokes = std::count(Calls().begin(), Calls().end(), "c.Poke");
    // In the "twice" case each level has a second Poke still waiting when the deepest one is
    // stopped. The total of 17 holds only if those are not run as well; otherwise the calls would
    // branch at every level.
    EXPECT_EQ(pokes, size_t(EventBase::kMaxReentry) + 1);  // the first call and 16 nested ones
    // The event works again afterwards (and stops again).
    Calls().clear();
    // The log is not cleared between the two rounds, so the count below goes from 1 to 2. A depth
    // counter left raised by the first stop would show up here.
    Find("/C")->GetComponent<Probe>()->Poke();
    EXPECT_EQ(LogCount("Event stopped"), 2u);
  }
}

TEST_F(Reentry, AButtonWhoseClickPressesItselfDoesNotCrash) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Button",
       "onClick": [{"target": "/B#Button", "method": "Press"}]}]}]})"));
  Frames(1);
  // Press fires onClick, and onClick's only call is Press on the same button, so a single press
  // from outside starts the loop.
  Find("/B")->GetComponent<Button>()->Press();
  EXPECT_EQ(LogCount("Event stopped: it fired itself 16 times over, through Button.Press on /B"), 1u);
}

}  // namespace
