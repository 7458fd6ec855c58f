/*
 * Exercises the rules by which a component claims a static instance slot, using small probe
 * components that register themselves in Awake. Each test builds a scene with one or more probes,
 * lets loading wake them, and then checks who holds the slot and which objects are left. A frame
 * is run where a queued destruction has to finish before the check. The last tests cover the
 * accessor that searches for an instance on demand and creates a holder when it finds none.
 */
#include <gtest/gtest.h>

#include "foundation/active_scene_manager.h"
#include "foundation/persistant_singleton.h"
#include "foundation/singleton_rules.h"
#include "support/fixture.h"
#include "support/test_types.h"

namespace {

using engine::SceneObject;

// One probe class per registration rule, registered in Awake as the game's
// classes do.
struct IfAbsentProbe : engine::Component {
  ENGINE_COMPONENT(IfAbsentProbe, engine::Component)
 public:
  static inline engine::Ref<IfAbsentProbe> instance;
  void Awake() override { singleton::RegisterIfAbsent(instance, this); }
};

struct NewcomerPersistProbe : engine::Component {
  ENGINE_COMPONENT(NewcomerPersistProbe, engine::Component)
 public:
  static inline engine::Ref<NewcomerPersistProbe> instance;
  void Awake() override { singleton::KeepFirstDestroyNewcomerPersist(instance, this); }
};

struct ComponentPersistProbe : engine::Component {
  ENGINE_COMPONENT(ComponentPersistProbe, engine::Component)
 public:
  static inline engine::Ref<ComponentPersistProbe> instance;
  void Awake() override { singleton::KeepFirstDestroyComponentPersist(instance, this); }
};

// The probe passes itself as the template argument, so it gets an instance slot of its own.
// Cached() looks at that slot without starting the search that Instance() would.
struct LazyProbe : PersistantSingleton<LazyProbe> {
  ENGINE_COMPONENT(LazyProbe, engine::Component)
 public:
  static bool Cached() { return singleton::IsRegistered(_instance); }
};

TEST_COMPONENT_TYPES(IfAbsentProbe, NewcomerPersistProbe, ComponentPersistProbe, LazyProbe);

struct Rules : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // The slots are static and outlive a single test, so they are emptied before any scene of the
    // new test can wake a probe.
    IfAbsentProbe::instance.Reset();
    NewcomerPersistProbe::instance.Reset();
    ComponentPersistProbe::instance.Reset();
  }
  // A scene with one object per probe type name given.
  bool Scene(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> objects) {
    std::string json = R"({"name": ")" + name + R"(", "objects": [)";
    bool first = true;
    for (const auto& [obj, type] : objects) {
      if (!first) json += ",";
      first = false;
      json += R"({"name": ")" + std::string(obj) + R"(", "components": [{"type": ")" + type + R"("}]})";
    }
    return LoadSceneText(json + "]}");
  }
};

TEST_F(Rules, RegisterIfAbsentKeepsTheFirstAndLeavesTheSecondAliveUnregistered) {
  ASSERT_TRUE(Scene("A", {{"One", "IfAbsentProbe"}, {"Two", "IfAbsentProbe"}}));
  Frames(1);
  EXPECT_EQ(IfAbsentProbe::instance->Owner().Name(), "One");
  EXPECT_NE(Find("/Two"), nullptr);
}

TEST_F(Rules, AReloadedSceneRegistersItsFreshComponentBecauseTheOldOneCountsAsAbsent) {
  ASSERT_TRUE(Scene("A", {{"One", "IfAbsentProbe"}}));
  // Kept for comparing addresses only: the next load destroys this component, so the pointer must
  // not be followed afterwards.
  IfAbsentProbe* first = IfAbsentProbe::instance.Get();
  ASSERT_TRUE(Scene("A", {{"One", "IfAbsentProbe"}}));
  Frames(1);
  ASSERT_TRUE(IfAbsentProbe::instance);
  EXPECT_NE(IfAbsentProbe::instance.Get(), first);
  EXPECT_EQ(IfAbsentProbe::instance->Owner().GetScene(), E().Scenes().ActiveScene());
}

TEST_F(Rules, AComponentWhoseDestructionIsQueuedCountsAsAbsentAlready) {
  ASSERT_TRUE(Scene("A", {{"One", "IfAbsentProbe"}}));
  IfAbsentProbe* first = IfAbsentProbe::instance.Get();
  // Destruction is only queued here. The slot must count as free at once, before any frame has
  // run, so that a replacement can register in the same frame.
  E().Destroy(&first->Owner());
  EXPECT_FALSE(singleton::IsRegistered(IfAbsentProbe::instance));
  IfAbsentProbe* second = E().CreateObject("Late")->AddComponent<IfAbsentProbe>();
  EXPECT_EQ(IfAbsentProbe::instance.Get(), second);
  // The frame completes the queued destruction, which must not clear the slot that the second
  // component now holds.
  Frames(1);
  EXPECT_EQ(IfAbsentProbe::instance.Get(), second);
}

TEST_F(Rules, APersistentFirstSurvivesLoadsAndALaterNewcomerRemovesItsWholeObject) {
  ASSERT_TRUE(Scene("A", {{"Sound", "NewcomerPersistProbe"}}));
  NewcomerPersistProbe* first = NewcomerPersistProbe::instance.Get();
  ASSERT_TRUE(Scene("B", {{"Sound", "NewcomerPersistProbe"}}));
  // Gives the newcomer's queued destruction a frame to finish, so that the count below sees only
  // the survivor.
  Frames(1);
  EXPECT_EQ(NewcomerPersistProbe::instance.Get(), first);
  EXPECT_EQ(first->Owner().GetScene(), &E().PersistentScene());
  // The newcomer's object went, the first one is the only one left.
  EXPECT_EQ(E().FindObjectsOfType<NewcomerPersistProbe>().size(), 1u);
}

TEST_F(Rules, DestroyingOnlyTheComponentKeepsTheNewcomersObject) {
  ASSERT_TRUE(Scene("A", {{"Ads", "ComponentPersistProbe"}}));
  ComponentPersistProbe* first = ComponentPersistProbe::instance.Get();
  ASSERT_TRUE(Scene("B", {{"Ads", "ComponentPersistProbe"}}));
  Frames(1);
  EXPECT_EQ(ComponentPersistProbe::instance.Get(), first);
  // Both objects are named Ads, one in the persistent scene and one in scene B. The scene check
  // below makes sure the newcomer is the one examined.
  SceneObject* newcomer = Find("/Ads");  // the active scene's object first
  ASSERT_NE(newcomer, nullptr);
  EXPECT_EQ(newcomer->GetScene(), E().Scenes().ActiveScene());
  EXPECT_EQ(newcomer->GetComponent<ComponentPersistProbe>(), nullptr);
}

TEST_F(Rules, ActiveSceneManagerRegistersIfAbsent) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Gameplay", "objects": [
      {"name": "M1", "components": [{"type": "ActiveSceneManager"}]},
      {"name": "M2", "components": [{"type": "ActiveSceneManager"}]}]})"));
  ASSERT_TRUE(ActiveSceneManager::instance);
  EXPECT_EQ(ActiveSceneManager::instance->Owner().Name(), "M1");
}

// The lazy accessor with zero, one and two live components.
TEST_F(Rules, LazyInstanceWithNoneMakesOnePersistentHolderAndReusesItSilently) {
  ASSERT_TRUE(Scene("A", {}));
  LazyProbe* made = LazyProbe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Owner().Name(), "(singleton) LazyProbe");
  EXPECT_EQ(made->Owner().GetScene(), &E().PersistentScene());
  // The text stops at the opening quote, so the match does not depend on the holder's name that
  // follows.
  EXPECT_EQ(LogCount("[Singleton] An instance of LazyProbe is needed in the scene, so '"), 1u);
  // An unchanged line count shows that the second call took the cached instance and neither
  // searched nor created anything.
  size_t lines = E().GetLog().LineCount();
  EXPECT_EQ(LazyProbe::Instance(), made);
  EXPECT_EQ(E().GetLog().LineCount(), lines);
  EXPECT_EQ(E().FindObjectsOfType<LazyProbe>().size(), 1u);
  // The holder lives in the persistent scene, where loading another scene would not remove it, so
  // the test destroys it and runs a frame to finish that.
  E().Destroy(&made->Owner());
  Frames(1);
}

TEST_F(Rules, LazyInstanceWithOneUsesItAndLooksAgainOnceItIsDestroyed) {
  ASSERT_TRUE(Scene("A", {{"Holder", "LazyProbe"}}));
  LazyProbe* found = LazyProbe::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Owner().Name(), "Holder");
  EXPECT_EQ(LogCount("[Singleton] Using instance already created: Holder"), 1u);
  // Loading B destroys Holder, so the cached reference no longer counts as registered and the next
  // call has to search again.
  ASSERT_TRUE(Scene("B", {{"Other", "LazyProbe"}}));
  EXPECT_FALSE(LazyProbe::Cached());
  LazyProbe* again = LazyProbe::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Owner().Name(), "Other");
  EXPECT_TRUE(LazyProbe::applicationIsQuitting);  // the first one was destroyed
}

TEST_F(Rules, LazyInstanceWithTwoReportsTheErrorAndCreatesNothing) {
  ASSERT_TRUE(Scene("A", {{"One", "LazyProbe"}, {"Two", "LazyProbe"}}));
  // The double space before the dash is part of the logged text and has to match exactly.
  const char* line = "[Singleton] Something went really wrong  - there should never be more than 1 singleton!";
  LazyProbe* first = LazyProbe::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LogCount(line), 1u);
  // The found one is cached, so a second call returns it without a search.
  EXPECT_EQ(LazyProbe::Instance(), first);
  EXPECT_EQ(LogCount(line), 1u);
  EXPECT_EQ(E().FindObjectsOfType<LazyProbe>().size(), 2u);
  EXPECT_EQ(Find("/(singleton) LazyProbe"), nullptr);
}

}  // namespace
