/*
 * Loads a small object tree and compares the exact sequence of callbacks that its probes write to
 * a shared log. Most tests first run a frame so that Start is already past, clear the log, make
 * one change and then check what was added. The order of entries matters as much as their
 * presence, since the lists are compared whole. References are used to see when destroyed or
 * reloaded objects are really gone.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Probe;

namespace {

struct Lifecycle : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    TypeOf<Probe>();
    Calls().clear();
  }
};

// A carries two probes and has an active child B and an inactive child C. The labels prefix the
// log entries, which is how the tests tell parent from child and first component from second.
const char* kTwoLevels = R"({"name": "T", "objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a1"}, {"type": "Probe", "label": "a2"}],
   "children": [
     {"name": "B", "components": [{"type": "Probe", "label": "b"}]},
     {"name": "C", "active": false, "components": [{"type": "Probe", "label": "c"}]}]}]})";

TEST_F(Lifecycle, LoadCreatesEnablesThenStartsBeforeTheFirstUpdate) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable"}));
  // Turned on only after loading, and the log is cleared next, so the list below starts with the
  // Start calls. All of them come before the first Update, and the second frame adds no further
  // Start.
  for (Probe* p : E().FindObjectsOfType<Probe>()) p->recordUpdates = true;
  Calls().clear();
  Frames(2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a1.Start", "a2.Start", "b.Start", "a1.Update", "a2.Update", "b.Update",
                                               "a1.Update", "a2.Update", "b.Update"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivationAndStartsOnce) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  Frames(1);
  Calls().clear();
  SceneObject* c = Find("/A/C");
  c->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Frames(1);
  c->SetActive(false);
  c->SetActive(true);
  Frames(1);
  // The log runs on from the check above. Turning C off and on again adds OnDisable and OnEnable
  // but no second Awake or Start.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesActiveChildrenOnly) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  Frames(1);
  Calls().clear();
  Find("/A")->SetActive(false);
  // C was inactive already, so its probe reports nothing. B is switched off only through its
  // parent and keeps its own flag, which is why ActiveSelf stays true below.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a1.OnDisable", "a2.OnDisable", "b.OnDisable"}));
  EXPECT_FALSE(Find("/A/B")->ActiveInHierarchy());
  EXPECT_TRUE(Find("/A/B")->ActiveSelf());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  Frames(1);
  Calls().clear();
  Ref<SceneObject> b(Find("/A/B"));
  Ref<Probe> probe(b->GetComponent<Probe>());
  E().Destroy(b.Get());
  EXPECT_TRUE(b);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(b);
  EXPECT_FALSE(probe);
  // Destroying B empties the reference to its probe too, and the probe is disabled before it is
  // destroyed.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(Find("/A")->ChildCount(), 1u);
}

TEST_F(Lifecycle, DisablingAComponentOnlyStopsItsPerFrameCalls) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  Frames(1);
  Probe* a1 = Find("/A")->GetComponent<Probe>();
  a1->recordUpdates = true;
  a1->StartSequence("Waiter");
  Calls().clear();
  a1->SetEnabled(false);
  Frames(70);  // the 1 s wait of the sequence passes
  // No a1.Update appears although recordUpdates is on, while the sequence started before the
  // disabling still runs to its end.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a1.OnDisable", "a1.Waiter end"}));
}

TEST_F(Lifecycle, ReloadedSceneComponentsCountAsAbsentWhileSurvivorsStay) {
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  Ref<Probe> inScene(Find("/A/B")->GetComponent<Probe>());
  SceneObject* keeper = E().CreateObject("Keeper");
  Ref<Probe> survivor(keeper->AddComponent<Probe>());
  // Must come before the second load, which removes the objects of the first scene.
  E().DontDestroyOnLoad(keeper);
  ASSERT_TRUE(LoadSceneText(kTwoLevels));
  EXPECT_FALSE(inScene);
  EXPECT_TRUE(survivor);
  EXPECT_NE(Find("/A/B")->GetComponent<Probe>(), nullptr);
  // The reloaded scene gives a1, a2 and b, and the keeper's probe makes four. The probe on the
  // inactive C is not counted.
  EXPECT_EQ(E().FindObjectsOfType<Probe>().size(), 4u);
}

}  // namespace
