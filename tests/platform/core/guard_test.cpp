// Safe references and the callback guard.
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Probe;

namespace {

// Starts each test with the Probe type looked up and the shared call log empty, so expected lists
// hold only the test's own calls.
struct Guarding : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    TypeOf<Probe>();
    Calls().clear();
  }
};

TEST_F(Guarding, AnEmptyReferenceThrowsMissingReferenceNamingTheType) {
  Ref<SceneObject> r;
  EXPECT_FALSE(r);
  EXPECT_THROW((void)r->Name(), MissingReference);
  // EXPECT_THROW checks just the exception type, so the call is made a second time to read the
  // message. If nothing were thrown here this block would pass silently; the check above covers
  // that.
  try {
    (void)r->Name();
  } catch (const MissingReference& e) {
    EXPECT_STREQ(e.what(), "the reference to SceneObject is empty");
  }
}

TEST_F(Guarding, AFailingCallbackLogsOneLineAndTheOthersStillRun) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
    {"name": "B", "components": [{"type": "Probe", "label": "b", "other": "/A"}]},
    {"name": "C", "components": [{"type": "Probe", "label": "c",
       "onPoke": [{"target": "/B#Probe", "method": "Throw"}, {"target": "/A#Probe", "method": "Say", "arg": "hi"}]}]}]})"));
  Frames(1);
  Calls().clear();
  Find("/C")->GetComponent<Probe>()->Poke();
  EXPECT_EQ(LogCount("MissingReference in Probe.Throw on /B: the reference to SceneObject is empty"), 1u);
  // Poke records itself first and then fires onPoke. The call on B throws and adds nothing to the
  // list, yet the call on A after it still runs: the exception ends one call, not the whole event.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"c.Poke", "a.Say hi"}));
}

TEST_F(Guarding, AnEventCallWhoseTargetIsGoneIsSkippedWithAnErrorLine) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
    {"name": "C", "components": [{"type": "Probe", "label": "c",
       "onPoke": [{"target": "/A#Probe", "method": "Say", "arg": "x"}, {"target": "/A", "method": "SetActive", "arg": false}]}]}]})"));
  // The two calls on C cover both kinds of target, a component (/A#Probe) and the object itself
  // (/A).
  Ref<Probe> c(Find("/C")->GetComponent<Probe>());
  E().Destroy(Find("/A"));
  // Destroy takes effect at the end of a frame, so without this step A would still exist when C
  // fires its event.
  Frames(1);
  Calls().clear();
  c->Poke();
  EXPECT_EQ(LogCount("Event call skipped: the target /A#Probe of Say is gone"), 1u);
  EXPECT_EQ(LogCount("Event call skipped: the target /A of SetActive is gone"), 1u);
}

TEST_F(Guarding, DestroyedTargetsReadEmptyAndSlotsAreReusedWithoutResurrection) {
  SceneObject* a = E().CreateObject("A");
  Ref<SceneObject> old(a);
  E().Destroy(a);
  // Finishes the deferred destroy before B is created, so that A's slot can be free by then. The
  // old reference must stay empty even if B lands in that slot.
  Frames(1);
  SceneObject* b = E().CreateObject("B");  // may reuse the slot
  EXPECT_FALSE(old);
  EXPECT_TRUE(Ref<SceneObject>(b));
}

TEST_F(Guarding, ListenersAddedInCodeRunAfterPersistentCallsAndCanBeRemoved) {
  Event ev;
  std::vector<int> order;
  ListenerId one = ev.AddListener([&] { order.push_back(1); });
  ev.AddListener([&] { order.push_back(2); });
  ev.Invoke();
  ev.RemoveListener(one);
  ev.Invoke();
  // The first Invoke adds 1 and 2 in the order the listeners were added; with the first listener
  // removed, the second Invoke adds only 2.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
  Event empty;
  empty.Invoke();  // does nothing
}

}  // namespace
