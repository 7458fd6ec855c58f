// Contact listeners are remembered per collider: components added or
// removed between (or during) steps are heard from (or not) at once, and a
// listener hears exactly the callbacks its type handles, inherited ones
// included.
#include <gtest/gtest.h>

#include "contact_probe.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_callbacks.h"
#include "platform/physics/rigidbody.h"
#include "support/fixture.h"
#include "support/test_types.h"

using namespace engine;
using physics_test::Calls;
using Lines = std::vector<std::string>;

namespace {

void Rec(const char* who, const char* what, Collider& o) {
  Calls().push_back(std::string(who) + "." + what + " " + o.Owner().Name());
}

// Hears enter and exit only.
class Edges : public Component, public ContactListener {
  ENGINE_COMPONENT(Edges, Component)
 public:
  void OnTriggerEnter(Collider& o) override { Rec("edges", "Enter", o); }
  void OnTriggerExit(Collider& o) override { Rec("edges", "Exit", o); }
};
// Hears stay only.
class Stays : public Component, public ContactListener {
  ENGINE_COMPONENT(Stays, Component)
 public:
  void OnTriggerStay(Collider& o) override { Rec("stays", "Stay", o); }
};
// Handles stay through the class it derives from.
class InheritsStay : public Stays {
  ENGINE_COMPONENT(InheritsStay, Stays)
};

// Derived from a registered listener without registering itself: its own
// stay cannot be known from the registry, so it is called for everything.
class UnregisteredStays : public Edges {
 public:
  void OnTriggerStay(Collider& o) override { Rec("unregistered", "Stay", o); }
};

// On enter, starts hearing stays too: the same step's stay must reach the
// newcomer, though nobody on its object handled stays when the step began.
class StartsStaying : public Component, public ContactListener {
  ENGINE_COMPONENT(StartsStaying, Component)
 public:
  void OnTriggerEnter(Collider& o) override {
    Rec("starts", "Enter", o);
    Owner().AddComponent<Stays>();
  }
};

TEST_COMPONENT_TYPES(Edges, Stays, InheritsStay, StartsStaying);

// What each type handles is known at compile time from its declarations.
static_assert(ContactCallbacksOf<Edges>() == (kTriggerEnterBit | kTriggerExitBit));
static_assert(ContactCallbacksOf<Stays>() == kTriggerStayBit);
static_assert(ContactCallbacksOf<InheritsStay>() == kTriggerStayBit);
static_assert(ContactCallbacks2DOf<Stays>() == kAllContactCallbacks);  // not a 2D listener: not narrowed
static_assert(ContactCallbacksOf<physics_test::Probe3D>() == kAllContactCallbacks);
static_assert(ContactCallbacks2DOf<physics_test::Probe2D>() == kAllContactCallbacks);

struct ListenerCache3D : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    zone = E().CreateObject("Zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    mover = E().CreateObject("Mover");
    mover->GetTransform().SetPosition({5, 0, 0});
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->isKinematic = true;
    mover->AddComponent<BoxCollider>();
  }
  Lines Step() {
    Frames(1, 0.02f);
    Lines l = Calls();
    Calls().clear();
    return l;
  }
  SceneObject* zone = nullptr;
  SceneObject* mover = nullptr;
};

TEST_F(ListenerCache3D, AddedAndRemovedListenersAreHeardFromAtOnce) {
  auto* edges = zone->AddComponent<Edges>();
  EXPECT_EQ(Step(), Lines{});
  mover->GetTransform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"edges.Enter Mover"}));
  EXPECT_EQ(Step(), Lines{});  // staying: nobody handles it
  zone->AddComponent<InheritsStay>();
  EXPECT_EQ(Step(), (Lines{"stays.Stay Mover"}));
  E().Destroy(edges);
  zone->AddComponent<Stays>();
  EXPECT_EQ(Step(), (Lines{"stays.Stay Mover", "stays.Stay Mover"}));
  mover->GetTransform().SetPosition({5, 0, 0});
  EXPECT_EQ(Step(), Lines{});  // the exit has no listener left
  zone->AddComponent<Edges>();
  mover->GetTransform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"edges.Enter Mover", "stays.Stay Mover", "stays.Stay Mover"}));  // enters first
}

TEST_F(ListenerCache3D, AStayListenerAddedByAnEnterHearsThatStepsStay) {
  zone->AddComponent<StartsStaying>();
  mover->GetTransform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"starts.Enter Mover", "stays.Stay Mover"}));
  EXPECT_EQ(Step(), (Lines{"stays.Stay Mover"}));
}

TEST_F(ListenerCache3D, AnUnregisteredDerivedListenerHearsItsOwnOverrides) {
  zone->AddComponent(std::make_unique<UnregisteredStays>());
  mover->GetTransform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"edges.Enter Mover", "unregistered.Stay Mover"}));
  EXPECT_EQ(Step(), (Lines{"unregistered.Stay Mover"}));
  mover->GetTransform().SetPosition({5, 0, 0});
  EXPECT_EQ(Step(), (Lines{"edges.Exit Mover"}));
}

TEST_F(ListenerCache3D, ABodyOnAParentBringsItsListenersAndTakesThemAlong) {
  // The mover's collider moves to a child; its body's object listens too.
  SceneObject* child = E().CreateObject("Part", mover);
  child->AddComponent<BoxCollider>();
  mover->AddComponent<Edges>();
  mover->GetTransform().SetPosition({0.5f, 0, 0});
  Lines first = Step();
  EXPECT_EQ(std::count(first.begin(), first.end(), "edges.Enter Zone"), 2) << ::testing::PrintToString(first);
  E().Destroy(mover->GetComponent<Rigidbody>());
  // Without a body the child's collider is static and the zone alone
  // cannot move: the pairs end, and the body's listeners no longer hear
  // the child's collider.
  Lines after = Step();
  EXPECT_EQ(std::count(after.begin(), after.end(), "edges.Exit Zone"), 2) << ::testing::PrintToString(after);
}

}  // namespace
