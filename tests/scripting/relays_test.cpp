// Trigger, lifecycle and animation relays.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "relays_fixture.h"
#include "scripting/generic_animation_event.h"
#include "scripting/my_events.h"
#include "scripting/trigger_event.h"
#include "support/test_types.h"

using namespace engine;
using namespace relays_test;

namespace {

// Checks when the relay components raise their events and in which order. The events are wired in
// JSON by Says to a probe that records each word, and Take returns the recorded lines and starts
// afresh, so every comparison covers only what happened since the previous Take. That makes the
// position of each Take part of the test. EventList, declared further down, exists to give
// MyEvents entries a component to live in.
TEST_F(Relays, TriggerEventFiresEachTimeItIsEnabledAndOnAnimTrigger) {
  Load(R"({"name": "Relay", "components": [{"type": "TriggerEvent", "Trigger": )" + Says("go") + "}]}");
  EXPECT_EQ(Take(), Lines{"log.Say go"});
  SceneObject& relay = At("/Relay");
  relay.SetActive(false);
  relay.SetActive(true);
  relay.Require<TriggerEvent>().SetEnabled(false);
  relay.Require<TriggerEvent>().SetEnabled(true);
  relay.Require<TriggerEvent>().AnimTrigger();
  // One line each for reactivating the object, enabling the component again and calling
  // AnimTrigger; the two steps that switch off add none.
  EXPECT_EQ(Take(), (Lines{"log.Say go", "log.Say go", "log.Say go"}));
}

TEST_F(Relays, ColliderTriggerEventFiresForEveryEntryOfAnyCollider) {
  // The tag is arbitrary, because the relay is expected to react whatever the collider is tagged.
  auto mover = [](const std::string& name, float x) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "tag": "Anything", "components": [{"type": "Rigidbody2D", "bodyType": "kinematic"},
              {"type": "BoxCollider2D", "size": [1, 1]}]})";
  };
  Load(R"({"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
            {"type": "ColliderTriggerEvent", "Trigger": )" +
       Says("in") + "}]}, " + mover("A", 10) + ", " + mover("B", -10));
  auto place = [&](const char* path, float x) {
    At(path).GetTransform().SetPosition({x, 0, 0});
    Frames(2, 0.02f);
  };
  // The zone spans x -1 to 1 and each mover is one unit wide. A enters at 0, is clear at 10 and
  // enters again at 0.5; B enters at -0.5 and at -0.6 still overlaps, which makes three entries.
  place("/A", 0);
  place("/A", 10);
  place("/A", 0.5f);  // the same collider again
  place("/B", -0.5f);
  place("/B", -0.6f);  // staying inside is no new entry
  EXPECT_EQ(Take(), (Lines{"log.Say in", "log.Say in", "log.Say in"}));
}

TEST_F(Relays, OnEventRaisesOnEnableBeforeStartAndStartOnlyOnce) {
  // Both objects get the same component text, so they differ only in whether they start active.
  std::string onEvent = R"({"type": "OnEvent", "start": )" + Says("start") + R"(, "onEnable": )" + Says("enable") +
                        R"(, "onDisable": )" + Says("disable") + "}";
  Load(R"({"name": "Shown", "components": [)" + onEvent + R"(]}, {"name": "Hidden", "active": false, "components": [)" +
       onEvent + "]}");
  Frames(1);
  At("/Shown").SetActive(false);
  At("/Shown").SetActive(true);
  // Gives a second start the chance to show up; the lines expected below contain just one.
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"log.Say enable", "log.Say start", "log.Say disable", "log.Say enable"}));
  // Hidden has said nothing until now, as the previous Take shows: both its enable and its start
  // wait for the first activation.
  At("/Hidden").SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"log.Say enable", "log.Say start"}));
}

TEST_F(Relays, AnimationEventsAndStateChangesReachTheRelaysOnTheAnimatedObject) {
  Load(R"({"name": "Actor", "components": [
        {"type": "Animator", "controller": "Relays"},
        {"type": "AnimationEventSMB", "state": "Cue", "animationEventOnEnter": )" +
       Says("enter") + R"(, "animationEventOnExit": )" + Says("exit") + R"(},
        {"type": "GenericAnimationEvent", "animationEvent": )" +
       Says("single") + R"(, "multipleEventsList": [)" + Says("zero") + ", " + Says("one") + R"(]},
        {"type": "AnimTrigger", "Trigger": )" +
       Says("anim") + R"(},
        {"type": "TriggerEvent", "Trigger": )" +
       Says("trigger") + "}]}");
  // Take below also clears the line from TriggerEvent's enable, so a later "trigger" cannot be
  // that one.
  Frames(3, 0.05f);
  EXPECT_EQ(Take(), Lines{"log.Say trigger"}) << "only the enable so far: Idle is not listened to";
  Animator& anim = At("/Actor").Require<Animator>();
  anim.Play("Cue");
  // 0.6 s in Cue, time for the animation's own events to arrive between "enter" and "exit".
  Frames(12, 0.05f);
  // Leaving Cue is what raises the exit event, so "exit" has to come last.
  anim.Play("Idle");
  Frames(1, 0.05f);
  EXPECT_EQ(Take(), (Lines{"log.Say enter", "log.Say one", "log.Say anim", "log.Say trigger", "log.Say single",
                           "log.Say exit"}));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Relays, InvokeMultipleEventRaisesTheNumberedEventAndOnlyLogsAnIndexOutsideTheList) {
  Load(R"({"name": "Actor", "components": [{"type": "GenericAnimationEvent", "multipleEventsList": [)" + Says("zero") +
       ", " + Says("one") + "]}]}");
  auto& relay = At("/Actor").Require<GenericAnimationEvent>();
  // The list has two events, so 2 is the first index past its end; -1 and 1000 cover a negative
  // index and one far outside. Each of these must say nothing and log one error.
  const struct {
    int index;
    Lines said;
    size_t errors;
  } cases[] = {{0, {"log.Say zero"}, 0}, {1, {"log.Say one"}, 0}, {2, {}, 1}, {-1, {}, 1}, {1000, {}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // The error count keeps growing over the rows, so each row compares against its own starting
    // value.
    size_t before = Errors();
    relay.InvokeMultipleEvent(c.index);
    EXPECT_EQ(Take(), c.said);
    EXPECT_EQ(Errors() - before, c.errors);
  }
  EXPECT_EQ(LogCount("no event number 2 in multipleEventsList (2 events)"), 1u);
}

// A component that keeps events in a list of MyEvents entries.
class EventList : public Component {
  ENGINE_COMPONENT(EventList, Component)
 public:
  // Ties the JSON key "entries" to the vector, which lets the scene text below fill the list.
  static void Reflect(TypeBuilder<EventList>& b) { b.Field("entries", &EventList::entries); }
  std::vector<MyEvents> entries;
};
TEST_COMPONENT_TYPES(EventList);

TEST_F(Relays, MyEventsHoldsOneEventAsAField) {
  // The middle entry is empty on purpose: it still counts towards the size of 3, but invoking its
  // event says nothing, so only two lines are expected.
  Load(R"({"name": "Holder", "components": [{"type": "EventList", "entries": [{"MyEvent": )" + Says("first") +
       R"(}, {}, {"MyEvent": )" + Says("third") + "}]}]}");
  auto& list = At("/Holder").Require<EventList>();
  ASSERT_EQ(list.entries.size(), 3u);
  for (const MyEvents& e : list.entries) e.MyEvent.Invoke();
  EXPECT_EQ(Take(), (Lines{"log.Say first", "log.Say third"}));
}

}  // namespace
